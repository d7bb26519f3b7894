// Tarnix: starts at the title screen and ends when the last window closes.
//
// tarnix [--scale FACTOR]: every window, its text and pictures are scaled so
// that a window takes about two thirds of the screen's height; --scale, or
// else the environment variable QT_SCALE_FACTOR, sets the factor instead.

#include "app/Startup.h"
#include "shell/Scale.h"

#include <cstdio>
#include <cstring>

namespace {

// Takes --scale FACTOR (or --scale=FACTOR) out of the arguments and sets the
// scale for the application to come. False, with a message, for a bad value.
bool takeScaleOption(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        int used = 1;
        if (std::strcmp(argv[i], "--scale") == 0) {
            value = i + 1 < argc ? argv[i + 1] : "";
            used = i + 1 < argc ? 2 : 1;
        } else if (std::strncmp(argv[i], "--scale=", 8) == 0) {
            value = argv[i] + 8;
        } else {
            continue;
        }
        const auto scale = tarnix::scaleValue(QString::fromLocal8Bit(value));
        if (!scale) {
            std::fprintf(stderr, "tarnix: --scale takes a number from 0.5 to 5, not \"%s\"\n",
                         value);
            return false;
        }
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale));
        for (int j = i; j + used <= argc; ++j) {
            argv[j] = argv[j + used];
        }
        argc -= used;
        return true;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!takeScaleOption(argc, argv)) {
        return 2;
    }
    const auto app = tarnix::startApplication(argc, argv);
    tarnix::showTitle();
    return QApplication::exec();
}
