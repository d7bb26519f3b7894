#pragma once
// A drawing panel: a picture box whose drawing goes into an image, so what is
// drawn persists while the panel is hidden and is simply copied on repaint.
//
// Coordinates are user coordinates set by the two corners of the panel
// (setScale(left, top, right, bottom)); until then they are pixels. The panel
// reports pointer movement, button presses and clicks in user coordinates.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

namespace tarnix {

class DrawingPanel : public QWidget {
    Q_OBJECT
public:
    explicit DrawingPanel(QWidget* parent = nullptr);

    // User coordinates of the left, top, right and bottom edges.
    void setScale(double left, double top, double right, double bottom);
    // Back to pixel coordinates.
    void resetScale();
    double scaleLeft() const { return left_; }
    double scaleTop() const { return top_; }
    double scaleRight() const { return right_; }
    double scaleBottom() const { return bottom_; }

    QPointF toPixel(double x, double y) const;
    QPointF toUser(QPointF pixel) const;

    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }
    void setForeColor(const QColor& c) { fore_ = c; }
    QColor foreColor() const { return fore_; }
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

    // What has been drawn so far.
    const QImage& image() const { return image_; }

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

private:
    void drawLine(QPointF a, QPointF b, const QColor& c);

    QImage image_;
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
