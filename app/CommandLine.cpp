/*
 * Reads tarnix's arguments with QCommandLineParser before any application exists and decides
 * whether the program goes on. Qt's own options are registered hidden so that they pass through.
 * Unknown options, stray arguments and bad --scale values are refused with status 2, and help and
 * version are answered on stdout. A valid scale is handed on by setting QT_SCALE_FACTOR. The
 * checks run in a fixed order: parse errors, positional arguments, --scale, --help, --version, the
 * environment, then the display.
 */
#include "app/CommandLine.h"

#include "shell/About.h"
#include "shell/Scale.h"

#include <QCommandLineParser>

#include <cstdio>

namespace tarnix {

namespace {

// Options of Qt's own that an application takes out of its arguments
// (tarnix -platform offscreen, -style Fusion, ...): accepted here and left
// for the application, never listed in the help.
struct QtOption {
    const char* name;
    // When true, the parser takes the next argument as the value: in -platform offscreen,
    // offscreen is consumed here, where it would otherwise be a positional argument and be
    // refused.
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"display", true},
    {"geometry", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"style", true},
    {"stylesheet", true},
    {"session", true},
    {"name", true},
    {"title", true},
    {"reverse", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

// A value as the user typed it, safe to show: invisible and control
// characters escaped, at most 40 characters.
QString shown(const QString& value) {
    QString out;
    for (const QChar c : value) {
        // The limit applies to the escaped output and is checked before each character: ten
        // control characters give seven six-character escapes (42 characters) and then the dots.
        if (out.size() >= 40) {
            out += QStringLiteral("...");
            break;
        }
        if (c == QLatin1Char('\\')) {
            out += QStringLiteral("\\\\");
        } else if (c.isPrint() && c != QChar(0x00a0)) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

bool write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                     stream) == static_cast<std::size_t>(bytes.size());
    // Success needs every byte written, the flush to succeed and no error flag on the stream.
    return std::fflush(stream) == 0 && written && std::ferror(stream) == 0;
}

int refuse(const QString& message) {
    write(stderr,
          QStringLiteral("tarnix: %1\nTry 'tarnix --help' for the options.\n").arg(message));
    // The write's result is ignored: the status is 2 whether or not stderr accepted the message.
    return 2;
}

// Help and version go to standard output; a failure to write them is an
// error of its own (exit 1), never a silent success.
int answer(const QString& text) {
    if (!write(stdout, text)) {
        write(stderr, QStringLiteral("tarnix: could not write to standard output\n"));
        return 1;
    }
    return 0;
}

QString scaleRefusal(const QString& value) {
    return QStringLiteral("--scale takes a number from %1 to %2, not \"%3\"")
        .arg(MinimumScale)
        .arg(MaximumScale)
        .arg(shown(value));
}

} // namespace

QString commandLineHelp() {
    return QStringLiteral(
               "Usage: tarnix [OPTION]...\n"
               "Tarnix teaches cyclic voltammetry: a simulator of cyclic voltammetry\n"
               "experiments and five tutorials, in windows of their own.\n"
               "\n"
               "Options:\n"
               "  --scale FACTOR  scale every window, its text and pictures by FACTOR\n"
               "                  (a number from %1 to %2)\n"
               "  -h, --help      show this help and exit\n"
               "  -v, --version   show the version and exit\n"
               "\n"
               "Without --scale, the environment variable QT_SCALE_FACTOR sets the scale\n"
               "when it is a number from %1 to %2; any other value is ignored with a\n"
               "warning. Without either, the windows are scaled to take about two thirds\n"
               "of the screen's height.\n"
               "\n"
               "Exit status: 0 when the last window is closed, or after --help or\n"
               "--version; 1 when no window can be opened; 2 for a bad option.\n")
        .arg(MinimumScale)
        .arg(MaximumScale);
}

std::optional<int> handleCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // A single dash followed by a word is read as a long option, so -platform is the option
    // platform and not -p -l -a...; a bundle such as -hv becomes the unknown option hv.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("FACTOR"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(scale);
    for (const QtOption& q : QtOptions) {
        QCommandLineOption o(QString::fromLatin1(q.name));
        if (q.takesValue) {
            o.setValueName(QStringLiteral("VALUE"));
        }
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.constFirst();
            // One-letter names get one dash and others get two: -x is shown as '-x', and -hv, read
            // as a long option, as '--hv'.
            return refuse(QStringLiteral("unknown option '%1%2'")
                              .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                   shown(name)));
        }
        // Qt's own sentence ("Missing value after '--scale'."), in the form
        // of the other messages.
        QString message = parser.errorText();
        if (message.endsWith(QLatin1Char('.'))) {
            message.chop(1);
        }
        if (!message.isEmpty()) {
            // The first letter is lower-cased to follow the 'tarnix: ' prefix; the empty check
            // guards message[0].
            message[0] = message[0].toLower();
        }
        return refuse(message);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("unexpected argument '%1' (tarnix takes options only)")
                          .arg(shown(parser.positionalArguments().constFirst())));
    }
    // --scale is checked before --help and --version, so tarnix --help --scale x is refused with 2
    // and shows no help.
    std::optional<double> chosen;
    if (parser.isSet(scale)) {
        // When --scale is given twice, the last one is used: --scale 1 --scale 2 gives 2.
        const QString value = parser.values(scale).constLast();
        chosen = scaleValue(value);
        if (!chosen) {
            return refuse(scaleRefusal(value));
        }
    }
    if (parser.isSet(help)) {
        return answer(commandLineHelp());
    }
    if (parser.isSet(version)) {
        return answer(QStringLiteral("tarnix %1\n").arg(versionText()));
    }

    if (chosen) {
        // The chosen value reaches the application through the environment and replaces any
        // QT_SCALE_FACTOR already set.
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*chosen));
    } else if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QString value = qEnvironmentVariable("QT_SCALE_FACTOR");
        if (!scaleValue(value)) {
            // Set for every Qt program of the session, perhaps: not a reason
            // to refuse to start, but a reason to say why it is not used.
            write(stderr, QStringLiteral("tarnix: QT_SCALE_FACTOR=\"%1\" ignored: the scale is "
                                         "a number from %2 to %3\n")
                              .arg(shown(value))
                              .arg(MinimumScale)
                              .arg(MaximumScale));
            // Once unset, the invalid value no longer reaches Qt, and startApplication measures
            // the screen for a scale of its own.
            qunsetenv("QT_SCALE_FACTOR");
        }
    }
    // Exits with 1 only when nothing names a platform (neither -platform nor QT_QPA_PLATFORM) and
    // both display variables are empty or unset.
    if (!parser.isSet(QStringLiteral("platform")) &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        write(stderr, QStringLiteral("tarnix: no display to open a window on (neither DISPLAY nor "
                                     "WAYLAND_DISPLAY is set)\n"));
        return 1;
    }
    // No value: the caller goes on to create the application.
    return std::nullopt;
}

} // namespace tarnix
