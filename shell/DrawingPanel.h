#pragma once
// A drawing panel: a picture box that keeps what is drawn on it as a list of
// strokes (lines, runs of connected lines, single pixels) in pixel
// coordinates, so the drawing persists while the panel is hidden and can be
// drawn again at any resolution.
//
// On screen the strokes are drawn into an image at the device pixel ratio,
// with one painter per drawing and one repaint request per drawing (not per
// line). At a ratio of 1 every line covers whole pixels exactly as a classic
// picture box draws it; at other ratios lines are placed on the device pixels
// and smoothed. Painted into anything else (a printer, a page image, a
// screenshot at another resolution), the same strokes are drawn as vectors.
//
// Coordinates are user coordinates set by the two corners of the panel
// (setScale(left, top, right, bottom)); until then they are pixels. The panel
// reports pointer movement, button presses and clicks in user coordinates.
// A panel whose clicks are listened to takes the focus with Tab, and Enter
// and Space click it at its centre.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

namespace tarnix {

class DrawingPanel : public QWidget {
    Q_OBJECT
public:
    explicit DrawingPanel(QWidget* parent = nullptr);
    ~DrawingPanel() override;

    // User coordinates of the left, top, right and bottom edges.
    void setScale(double left, double top, double right, double bottom);
    double scaleLeft() const { return left_; }
    double scaleTop() const { return top_; }
    double scaleRight() const { return right_; }
    double scaleBottom() const { return bottom_; }

    QPointF toPixel(double x, double y) const;
    QPointF toUser(QPointF pixel) const;

    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c) { fore_ = c; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return drawWidth_; }
    // A picture drawn at natural size at the top-left corner whenever the
    // panel is cleared; the drawing goes on top of it.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

    // Clears to the background colour and picture; the last point becomes
    // the user origin.
    void clear();
    // Sets one pixel, in the fore colour unless a colour is given.
    void setPixel(double x, double y);
    void setPixel(double x, double y, const QColor& c);
    // A line from (x1, y1) to (x2, y2); the end becomes the last point.
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& c);
    // A line from the last point to (x, y).
    void lineTo(double x, double y);
    void lineTo(double x, double y, const QColor& c);
    QPointF lastPoint() const { return last_; }

    // What has been drawn so far, at the device pixel ratio of the screen
    // the panel is on (image().devicePixelRatio()).
    const QImage& image() const;

    // Draws background, picture and strokes as vectors into `painter`,
    // whose coordinates are the panel's pixels.
    void drawVectors(QPainter& painter) const;

    // Number of repaint requests made so far (one per drawing).
    int updateRequests() const { return updateRequests_; }

signals:
    void mouseMoved(double x, double y, Qt::MouseButtons buttons);
    void mousePressed(double x, double y, Qt::MouseButton button);
    void clicked(double x, double y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void connectNotify(const QMetaMethod& signal) override;

public:
    // One stroke: connected lines of one colour and width, or single pixels.
    struct Stroke {
        bool pixels = false;
        QColor colour;
        int width = 1;
        QPolygonF points; // pixel coordinates, not rounded
    };

private:
    void addLine(QPointF a, QPointF b, const QColor& c);
    void addPixel(QPointF p, const QColor& c);
    // Brings the screen image up to date with every stroke; ends the painter.
    // The image is a cache of the strokes, so this changes nothing visible.
    void flush() const;
    // The screen image at the present ratio, rebuilt when size or ratio changed.
    void ensureImage() const;
    QPainter& imagePainter() const;
    void endImagePainter() const;
    void requestUpdate();

    std::vector<Stroke> strokes_;
    // Strokes and points of the last stroke already in the screen image.
    mutable std::size_t doneStrokes_ = 0;
    mutable qsizetype donePoints_ = 0;
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    bool updatePending_ = false;
    int updateRequests_ = 0;

    QPixmap picture_;
    QColor back_{Qt::white};
    QColor fore_{Qt::black};
    int drawWidth_ = 1;
    bool scaled_ = false;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    QPointF last_;
    bool pressedInside_ = false;
};

} // namespace tarnix
