/*
 * Gives screen readers an accessible interface for Label widgets. A factory, installed by
 * registerLabelAccessibility, builds a LabelAccessible for an object whose class name is Label's
 * and returns null for anything else. The interface takes its role, its checked and hidden states
 * and its name from the label each time it is asked. It turns the screen reader's press or toggle
 * into the label's clicked signal, the same signal a mouse click or Space sends.
 */
#include "labelaccessible.h"

#include "label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace parta {

namespace {

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label *label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        switch (label()->role()) {
        case LabelRole::Text:
            break;
        case LabelRole::Button:
            return QAccessible::Button;
        case LabelRole::CheckBox:
            return QAccessible::CheckBox;
        case LabelRole::RadioButton:
            return QAccessible::RadioButton;
        }
        // LabelRole::Text leaves the switch and ends here, as would any value outside the enum.
        return QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // An item without text yet, or a caption a screen reader reads as the
        // name, or in the name, of the control it captions.
        if (label()->isEmptyItem() || label()->buddy() || label()->isReadInAnotherName())
            state.invisible = true;
        const LabelRole role = label()->role();
        if (role == LabelRole::CheckBox || role == LabelRole::RadioButton) {
            state.checkable = true;
            state.checked = label()->isChecked();
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // Without an explicit accessible name, the caption is read with its surrounding blanks
        // trimmed: " Справка " is read as "Справка".
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text().trimmed();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        switch (label()->role()) {
        case LabelRole::Text:
            return {};
        case LabelRole::Button:
            return {pressAction()};
        case LabelRole::CheckBox:
        case LabelRole::RadioButton:
            return {toggleAction()};
        }
        return {};
    }

    void doAction(const QString &action) override
    {
        // Only the action listed for the label's role emits clicked, so a Text label, which lists
        // none, ignores every action.
        if (actionNames().contains(action))
            Q_EMIT label()->clicked();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        // Space is the one binding reported, and keyPressEvent also clicks on it.
        if (actionNames().contains(action))
            return {QStringLiteral("Space")};
        return {};
    }

private:
    // The static cast holds because the factory creates this interface only for a Label.
    Label *label() const { return static_cast<Label *>(widget()); }
};

QAccessibleInterface *labelInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Label::staticMetaObject.className()) && object->isWidgetType())
        return new LabelAccessible(static_cast<Label *>(object));
    // Null leaves the object to other installed factories and to Qt's own interfaces.
    return nullptr;
}

} // namespace

void registerLabelAccessibility()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(labelInterface);
}

} // namespace parta
