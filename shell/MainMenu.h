#pragma once
// The main menu: six buttons open the simulator and the tutorials; a hint line
// explains the button under the pointer, or the one Tab has moved the focus
// to, and hides over the bare background.

#include "shell/Clickable.h"
#include "shell/Navigation.h"
#include "shell/Screen.h"

#include <QImage>

#include <array>
#include <functional>

namespace tarnix {

class MainMenu : public Screen {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);

    struct ButtonInfo {
        const char* name;
        QString caption;
        int top;
        Destination opens;
        QString hint;
    };
    static const std::array<ButtonInfo, 6>& buttons();

    // The two decorative pictures (overlaid voltammograms, 200 × 124; one
    // voltammogram, 121 × 180) are drawn by a layer above the shell, which
    // hands them over here before the first menu opens. Without them their
    // places stay empty.
    using PictureSource = std::function<QImage()>;
    static void setPictures(PictureSource overlaidVoltammograms, PictureSource voltammogram);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showHint(const QString& hint);

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* TempDetails = nullptr; // the hint line
    ClickLabel* BtnSimulator = nullptr;
    ClickLabel* BtnApplied = nullptr;
    ClickLabel* BtnCyclicVolt = nullptr;
    ClickLabel* BtnDiffusion = nullptr;
    ClickLabel* BtnRevandIrrev = nullptr;
    ClickLabel* BtnSimParameters = nullptr;
};

} // namespace tarnix
