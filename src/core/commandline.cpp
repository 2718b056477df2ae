#include "core/commandline.h"

#include "core/applicationinfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

#ifdef Q_OS_WIN
// shellapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#endif

namespace parta {

namespace {

// Options that Qt's application object reads from the command line itself
// (QGuiApplication, QApplication, the X11 platform). They are accepted here,
// kept out of the help, and passed on untouched.
constexpr const char *qtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet",
};
constexpr const char *qtSwitches[] = {"reverse", "widgetcount"};

QString helpText(const QCommandLineParser &parser)
{
    // Before an application object exists Qt names the program "<executable_name>".
    return parser.helpText().replace(QStringLiteral("<executable_name>"), applicationinfo::name());
}

CommandLineAnswer usageError(const QString &error, const QCommandLineParser &parser)
{
    return {.exitCode = usageErrorExitCode,
            .standardError = applicationinfo::name() + QStringLiteral(": ") + error + QLatin1Char('\n') +
                             helpText(parser)};
}

} // namespace

CommandLineAnswer readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after a single dash, like -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(applicationinfo::displayName() + QStringLiteral(": ") +
                                     applicationinfo::summary() +
                                     QStringLiteral(".\nWithout options it opens its main window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return usageError(parser.errorText(), parser);
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()), parser);
    if (parser.isSet(help))
        return {.standardOutput = helpText(parser)};
    if (parser.isSet(version))
        return {.standardOutput = applicationinfo::name() + QLatin1Char(' ') + applicationinfo::version() +
                                  QLatin1Char('\n')};
    return {.startsProgram = true};
}

QStringList argumentList(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // argv holds the arguments in the machine's ANSI code page, which writes no
    // Cyrillic on most machines; Windows keeps them whole in UTF-16.
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        QStringList arguments;
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromWCharArray(wide[i]));
        LocalFree(wide);
        return arguments;
    }
#endif
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

#ifdef Q_OS_WIN
namespace {

// The console a Windows program started from one writes to: the program has
// none of its own (it is a windowed program, so that the Start menu opens no
// console beside its windows), and borrows the one it was started from.
HANDLE consoleOf(DWORD stream)
{
    HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    if (handle && handle != INVALID_HANDLE_VALUE)
        return GetConsoleMode(handle, &mode) ? handle : nullptr;
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return nullptr;
    handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// A console shows the letters written to it as UTF-16 whatever its code page,
// Cyrillic included; a pipe or a file gets UTF-8, with Windows' line ends.
void write(const QString &text, DWORD stream, FILE *file)
{
    if (text.isEmpty())
        return;
    if (HANDLE console = consoleOf(stream)) {
        const QString lines = QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        DWORD written = 0;
        WriteConsoleW(console, reinterpret_cast<const wchar_t *>(lines.utf16()), DWORD(lines.size()),
                      &written, nullptr);
        return;
    }
    std::fputs(text.toUtf8().constData(), file);
    std::fflush(file);
}

} // namespace

void print(const CommandLineAnswer &answer)
{
    write(answer.standardOutput, STD_OUTPUT_HANDLE, stdout);
    write(answer.standardError, STD_ERROR_HANDLE, stderr);
}
#else
void print(const CommandLineAnswer &answer)
{
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
}
#endif

} // namespace parta
