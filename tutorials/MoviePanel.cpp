#include "tutorials/MoviePanel.h"

#include "shell/Clickable.h"
#include "shell/Controls.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace tarnix {

namespace {

// Qt 6.4's GStreamer player can deadlock while it opens a file (the decoder
// announces its stream while the player is still seeking to the start) and
// holds the screen for 0.3 s each time a playing movie is stopped; its FFmpeg
// player does neither. It is used unless the user has chosen a backend with
// QT_MEDIA_BACKEND. Its search for hardware decoders goes to the debug
// channel, which Tarnix does not use, so that channel is closed.
void chooseMediaBackend() {
    static const bool chosen = [] {
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
            QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        }
        return true;
    }();
    (void)chosen;
}

} // namespace

MoviePanel::MoviePanel(QWidget* parent) : QWidget(parent) {
    chooseMediaBackend();
    player_ = new QMediaPlayer(this);
    player_->setObjectName(QStringLiteral("MMControl1"));
    sink_ = new QVideoSink(this);
    player_->setVideoSink(sink_);
    connect(sink_, &QVideoSink::videoFrameChanged, this, &MoviePanel::showFrame);
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reason) { fail(reason); });

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("movieMessage"));
    styleLabel(message_, Qt::black, QColor(), controlFont(9.75), Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setMargin(8);
    message_->hide();
}

MoviePanel::~MoviePanel() {
    // The player may still hand over a last frame or an error while it shuts
    // down; by then this panel is no longer there to take it.
    sink_->disconnect(this);
    player_->disconnect(this);
    delete player_;
}

void MoviePanel::play(const QString& path) {
    const QFileInfo file(path);
    const QUrl url = QUrl::fromLocalFile(path);
    if (message_->isHidden() && player_->source() == url && file.isFile() &&
        file.lastModified() == loadedStamp_ && player_->error() == QMediaPlayer::NoError) {
        // The same file is open and plays, or has ended: start it over. Stopping
        // a playing movie would hold the screen for a good part of a second
        // while the player takes its pipeline down.
        player_->setPosition(0);
        player_->play();
        return;
    }
    // Close: stop and let go of the file, so a new or replaced file is read afresh.
    player_->stop();
    player_->setSource(QUrl());
    message_->hide();
    fileName_ = file.fileName();
    if (!file.isFile()) {
        fail(tr("there is no file %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    loadedStamp_ = file.lastModified();
    player_->setSource(url);
    player_->setPosition(0);
    player_->play();
}

QString MoviePanel::message() const {
    return message_->isHidden() ? QString() : message_->text();
}

void MoviePanel::fail(const QString& reason) {
    // The player may report several errors for one attempt: the first tells why.
    if (!message_->isHidden()) {
        return;
    }
    message_->setText(tr("The movie %1 could not be played: %2").arg(fileName_, reason.trimmed()));
    message_->setGeometry(rect());
    message_->show();
    frame_ = QImage();
    update();
    player_->stop();
}

void MoviePanel::showFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) {
        return; // the last picture stays when the movie ends
    }
    frame_ = frame.toImage();
    update();
}

void MoviePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), LightGrey);
    if (frame_.isNull() || !message_->isHidden()) {
        return;
    }
    QSizeF size = frame_.size();
    if (size.width() > width() || size.height() > height()) {
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    }
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                        size);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, frame_);
}

} // namespace tarnix
