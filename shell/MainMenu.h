#pragma once
// The main menu: six buttons open the simulator and the tutorials; a hint line
// explains the button under the pointer, or the one Tab has moved the focus
// to, and hides over the bare background.

#include "shell/Clickable.h"
#include "shell/Navigation.h"
#include "shell/Screen.h"

#include <array>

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

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* TempDetails = nullptr;
    ClickLabel* BtnSimulator = nullptr;
    ClickLabel* BtnApplied = nullptr;
    ClickLabel* BtnCyclicVolt = nullptr;
    ClickLabel* BtnDiffusion = nullptr;
    ClickLabel* BtnRevandIrrev = nullptr;
    ClickLabel* BtnSimParameters = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showHint(const QString& hint);
};

} // namespace tarnix
