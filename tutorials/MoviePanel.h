#pragma once
// A panel that plays one video file inside itself without blocking. The
// player (`MMControl1`, never visible) hands each decoded frame to the panel,
// which paints it at natural size, centred (scaled down only when the frame is
// larger than the panel), so the movie shows on screen, in screenshots and in
// any rendering of the window alike. A file that is missing or cannot be
// played leaves a short message in the panel instead; playing again retries.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace tarnix {

class MoviePanel : public QWidget {
    Q_OBJECT
public:
    explicit MoviePanel(QWidget* parent = nullptr);
    ~MoviePanel() override;

    // Plays `path` from the start: the file already open (unchanged since it
    // was opened) is started over, any other is opened afresh after the
    // playback still open ends. Returns at once; the movie runs on its own.
    void play(const QString& path);

    QMediaPlayer* player() const { return player_; }
    // The message shown in place of the movie; empty while none is shown.
    QString message() const;
    // The last frame received (null before the first).
    QImage frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void showFrame(const QVideoFrame& frame);
    void fail(const QString& reason);

    QMediaPlayer* player_ = nullptr;
    QVideoSink* sink_ = nullptr;
    QLabel* message_ = nullptr;
    QString fileName_;
    QDateTime loadedStamp_; // when the open file was last changed, as it was opened
    QImage frame_;
};

} // namespace tarnix
