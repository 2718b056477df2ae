/*
 * Gives each test function a fresh Shell, and the helpers act on its windows by window number and
 * control name. init sets up the process, builds and starts the program, and makes a parentless
 * widget named "missing control"; cleanup destroys both. Every lookup goes through control(),
 * which records a failure and returns that parentless widget when the name is not found. Callers
 * either check for it (click, isEnabled) or treat it as a plain QWidget that is no line edit,
 * label or button (type, paste, text), so a test goes on to its end after a missing control.
 */
#include "support/shelltest.h"

#include "controls/build.h"
#include "shell/processsetup.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace parta::test {

void ShellTest::init()
{
    // Process setup runs before the Shell is constructed and started.
    setUpProcess();
    program = std::make_unique<Shell>();
    program->start();
    // It has no parent, so it belongs to no window and is never on screen.
    missingControl = std::make_unique<QWidget>();
    missingControl->setObjectName(QStringLiteral("missing control"));
}

void ShellTest::cleanup()
{
    program.reset();
    missingControl.reset();
    // A null receiver flushes the deleteLater requests of all objects, so widgets the program
    // scheduled for deletion are gone before the next init builds a new Shell.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *ShellTest::control(int number, const QString &name)
{
    QWidget *w = window(number);
    // findChild searches the whole widget tree, so a control inside a nested container is found
    // too; a null window counts as not found.
    QWidget *found = w ? w->findChild<QWidget *>(name) : nullptr;
    if (found)
        return found;
    // qFail records the failure but does not leave this function as QVERIFY would, which is why a
    // widget still has to be returned.
    QTest::qFail(qPrintable(QStringLiteral("Form%1 has no control %2").arg(number).arg(name)), __FILE__,
                 __LINE__);
    return missingControl.get();
}

void ShellTest::click(int number, const QString &name)
{
    QWidget *target = control(number, name);
    // The failure has already been recorded by control().
    if (target == missingControl.get())
        return;
    if (!target->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 of Form%2 is not on screen").arg(name).arg(number)),
                     __FILE__, __LINE__);
        return;
    }
    // The click lands on the centre of the control's own rectangle.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

void ShellTest::type(int number, const QString &name, const QString &value)
{
    constexpr qsizetype longestTyped = 200;
    auto *box = qobject_cast<QLineEdit *>(control(number, name));
    if (!box)
        return;
    // A text of more than 200 characters, say 201, is set in one step and its shown text is not
    // checked.
    if (value.size() > longestTyped) {
        box->setText(value);
        return;
    }
    box->clear();
    // QTest::keyClicks cannot type Cyrillic in Qt 6.4: send each character as the
    // text of its own key press.
    for (QChar character : value)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    // The box must end up showing exactly the typed text; any other result fails the test.
    if (box->text() != value)
        QTest::qFail(
            qPrintable(
                QStringLiteral("typed \"%1\" into %2 but it shows \"%3\"").arg(value, name, box->text())),
            __FILE__, __LINE__);
}

void ShellTest::paste(int number, const QString &name, const QString &value)
{
    if (auto *box = qobject_cast<QLineEdit *>(control(number, name)))
        box->setText(value);
}

void ShellTest::clickAll(int number, const QStringList &names)
{
    for (const QString &name : names)
        click(number, name);
}

void ShellTest::follow(const Route &route)
{
    for (const auto &[number, name] : route)
        click(number, name);
}

void ShellTest::loadVariant(int number, const QString &field)
{
    // program->move(1, number) is only called when the window is not already on screen, so an open
    // exercise is not reopened.
    if (!isShown(number))
        program->move(1, number);
    type(number, QStringLiteral("Text2"), field);
    click(number, QStringLiteral("Command2(0)"));
}

QString ShellTest::text(int number, const QString &name)
{
    QWidget *target = control(number, name);
    // Line edit, then label, then button; any other widget, including the missing-control widget,
    // gives an empty string.
    if (auto *box = qobject_cast<QLineEdit *>(target))
        return box->text();
    if (auto *label = qobject_cast<QLabel *>(target))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(target))
        return button->text();
    return {};
}

bool ShellTest::isShown(int number)
{
    // exists is checked first, so window() is only asked for a window that exists.
    return program->exists(number) && program->window(number)->isVisible();
}

bool ShellTest::isEnabled(int number, const QString &name)
{
    QWidget *target = control(number, name);
    return target != missingControl.get() && target->isEnabled();
}

QStringList ShellTest::focusChain(int number)
{
    QStringList chain;
    QWidget *w = window(number);
    // The focus chain is circular: the walk stops on coming back to the window or on a null link,
    // and keeps enabled widgets whose focus policy includes Tab focus.
    for (QWidget *next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled())
            chain.append(next->objectName());
    }
    return chain;
}

QList<int> ShellTest::shownWindows()
{
    QList<int> shown;
    // Windows are numbered from 1 to Shell::windowCount.
    for (int n = 1; n <= Shell::windowCount; ++n) {
        if (isShown(n))
            shown.append(n);
    }
    return shown;
}

QColor ShellTest::background(const QWidget *target)
{
    return target->palette().color(backgroundRole(target));
}

QColor ShellTest::foreground(const QWidget *target)
{
    return target->palette().color(foregroundRole(target));
}

} // namespace parta::test
