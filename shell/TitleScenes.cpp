/*
 * Renders the title screen's two night-sky scenes as images, with every random choice fixed so
 * each run draws the same pictures. Cloud density comes from domain-warped fractal value noise
 * built on an integer hash, and cloudColour turns it into a purple sky gradient per pixel. For the
 * lightning scene, boltPath grows branching jagged strokes from one fixed-seed generator.
 * renderScene spreads their light over the clouds through a coarse glow map, then paints additive
 * halos and white cores on top. All geometry is in scene units; `scale` only multiplies the pixel
 * count.
 */
#include "shell/TitleScenes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace tarnix {

namespace {

constexpr int SceneWidth = 528;
constexpr int SceneHeight = 384;

// Maps a lattice point to 0..1 from the low 24 bits of an integer mix; unsigned arithmetic wraps,
// so any ints, negatives included, give a defined, repeatable value.
double hash2(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

// Smoothstep: 0, 0.5 and 1 map to themselves, with zero slope at both ends, so the noise shows no
// creases along lattice lines.
double smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Blends the hashed values of the four surrounding lattice corners with weights that sum to 1, so
// the result stays in 0..1; floor puts x = -0.3 in cell -1 with fraction 0.7.
double valueNoise(double x, double y) {
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const double tx = smooth(x - xi);
    const double ty = smooth(y - yi);
    const double a = hash2(xi, yi), b = hash2(xi + 1, yi);
    const double c = hash2(xi, yi + 1), d = hash2(xi + 1, yi + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Each octave has 2.03 times the previous frequency, an offset so the lattices do not line up, and
// half the weight; dividing by the summed weights keeps 0..1, e.g. four octaves divide by 0.9375.
double fbm(double x, double y, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y);
        norm += amp;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.7;
        amp *= 0.5;
    }
    return sum / norm;
}

// Cloud density 0..1 at each pixel of the scene rendered at `scale` pixels
// to the scene's unit.
std::vector<double> cloudDensity(int scale) {
    const int width = SceneWidth * scale;
    const int height = SceneHeight * scale;
    std::vector<double> d(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Clouds are wider than tall; the domain is warped for billows.
            const double u = (double(x) / scale) / 110.0, v = (double(y) / scale) / 70.0;
            const double wx = fbm(u + 3.1, v + 1.7, 4);
            const double wy = fbm(u + 8.3, v + 2.9, 4);
            double n = fbm(u + 1.6 * wx, v + 1.6 * wy, 6);
            // Only the upper part of the noise becomes cloud: 0.32 or less is clear sky, 0.77 or
            // more is full cloud, and 0.545 gives 0.5.
            n = std::clamp((n - 0.32) / 0.45, 0.0, 1.0);
            d[std::size_t(y) * width + x] = n;
        }
    }
    return d;
}

QRgb cloudColour(double n, double y, double glow) {
    // Night sky from deep violet at the top to a faint magenta haze low down.
    const double t = y / SceneHeight;
    const double skyR = 14 + 30 * t, skyG = 4 + 8 * t, skyB = 30 + 36 * t;
    // Cloud body: dark purple in the shadows to lilac on the lit billows.
    const double lit = std::pow(n, 1.6);
    // Mixes sky toward cloud colour by density; lit = n^1.6 keeps the bright lilac for the densest
    // parts, so n = 1 gives (172, 88, 220) before glow and n = 0 pure sky.
    double r = skyR + (52 + 120 * lit - skyR) * n;
    double g = skyG + (18 + 70 * lit - skyG) * n;
    double b = skyB + (80 + 140 * lit - skyB) * n;
    // Light of the bolts on the clouds.
    r += glow * (170 + 60 * n);
    g += glow * (120 + 70 * n);
    b += glow * (220 + 30 * n);
    return qRgb(std::clamp(int(r), 0, 255), std::clamp(int(g), 0, 255), std::clamp(int(b), 0, 255));
}

// A jagged bolt from a to b by midpoint displacement, with side branches.
void boltPath(std::mt19937& rng, QPointF a, QPointF b, double spread, int depth,
              std::vector<std::vector<QPointF>>& strokes, std::vector<double>& widths,
              double width) {
    // Seven rounds of subdivision turn the 2 end points into 129, each round pushing every new
    // midpoint along its segment's unit normal by a normal deviate times s, which shrinks by 0.55
    // per round.
    std::vector<QPointF> pts{a, b};
    std::normal_distribution<double> jitter(0.0, 1.0);
    double s = spread;
    for (int level = 0; level < 7; ++level) {
        std::vector<QPointF> next;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const QPointF p = pts[i], q = pts[i + 1];
            const QPointF mid = (p + q) / 2;
            const QPointF dir = q - p;
            const double len = std::hypot(dir.x(), dir.y());
            const QPointF normal = len > 0 ? QPointF(-dir.y() / len, dir.x() / len) : QPointF(1, 0);
            next.push_back(p);
            next.push_back(mid + normal * (jitter(rng) * s));
        }
        next.push_back(pts.back());
        pts = std::move(next);
        s *= 0.55;
    }
    strokes.push_back(pts);
    widths.push_back(width);
    if (depth <= 0) {
        return;
    }
    std::uniform_real_distribution<double> uni(0.0, 1.0);
    // Depth 2 gives 4 branches and depth 1 gives 2, each one level shallower and half as wide, so
    // a depth-2 bolt makes 1 + 4 + 8 = 13 strokes and a depth-1 bolt 3.
    const int branches = depth == 2 ? 4 : 2;
    for (int i = 0; i < branches; ++i) {
        // A branch starts from point 10 up to about point 87 (10 + 0.6 × 129); min keeps the index
        // inside the stroke.
        const std::size_t at = 10 + static_cast<std::size_t>(uni(rng) * (pts.size() * 0.6));
        const QPointF start = pts[std::min(at, pts.size() - 1)];
        const double side = uni(rng) < 0.5 ? -1 : 1;
        const double len = (30 + 70 * uni(rng)) * (depth == 2 ? 1.0 : 0.6);
        const QPointF end =
            start + QPointF(side * len * (0.5 + 0.5 * uni(rng)), len * (0.6 + 0.5 * uni(rng)));
        boltPath(rng, start, end, len * 0.25, depth - 1, strokes, widths, width * 0.5);
    }
}

QImage renderScene(bool lightning, double brightness, int scale) {
    const int width = SceneWidth * scale;
    const int height = SceneHeight * scale;
    const std::vector<double> density = cloudDensity(scale);
    std::vector<std::vector<QPointF>> strokes;
    std::vector<double> widths;
    if (lightning) {
        // All draws come from this one generator in call order, so adding, removing or reordering
        // any bolt or draw changes every bolt after it.
        std::mt19937 rng(20261212u);
        boltPath(rng, {345, 4}, {375, 380}, 55, 2, strokes, widths, 2.4);
        boltPath(rng, {468, 30}, {452, 270}, 30, 1, strokes, widths, 1.5);
        boltPath(rng, {250, 170}, {215, 372}, 30, 1, strokes, widths, 1.2);
    }
    // Light of the bolts on the clouds: a soft falloff from every stroke point.
    std::vector<double> glow(std::size_t(width) * height, 0.0);
    if (lightning) {
        // The glow map is a quarter of the scene each way whatever the scale, then smoothly
        // enlarged, which keeps the distance search over every stroke small.
        QImage glowImg(SceneWidth / 4, SceneHeight / 4, QImage::Format_Grayscale8);
        glowImg.fill(0);
        for (int gy = 0; gy < glowImg.height(); ++gy) {
            auto* line = glowImg.scanLine(gy);
            for (int gx = 0; gx < glowImg.width(); ++gx) {
                double sum = 0;
                for (std::size_t s = 0; s < strokes.size(); ++s) {
                    const auto& pts = strokes[s];
                    double best = 1e9;
                    for (std::size_t i = 0; i < pts.size(); i += 4) {
                        const double dx = pts[i].x() / 4 - gx, dy = pts[i].y() / 4 - gy;
                        best = std::min(best, dx * dx + dy * dy);
                    }
                    // A stroke about 8.4 quarter units away (about 33 scene units) adds e^-1 of
                    // its peak, width × 0.22, e.g. 0.528 for the main bolt; the sum is capped at
                    // 1.
                    sum += widths[s] * 0.22 * std::exp(-best / 70.0);
                }
                line[gx] = static_cast<uchar>(std::clamp(sum, 0.0, 1.0) * 255);
            }
        }
        const QImage big =
            glowImg.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < height; ++y) {
            const uchar* line = big.constScanLine(y);
            for (int x = 0; x < width; ++x) {
                glow[std::size_t(y) * width + x] = line[x] / 255.0;
            }
        }
    }

    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * width + x;
            const double n = density[at];
            // Glow counts 30 % on clear sky and fully on dense cloud, so the bolts light the
            // clouds more than the gaps.
            const QRgb c = cloudColour(n, double(y) / scale, glow[at] * (0.3 + 0.7 * n));
            line[x] = qRgb(int(qRed(c) * brightness), int(qGreen(c) * brightness),
                           int(qBlue(c) * brightness));
        }
    }
    if (!lightning) {
        return img;
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Plus adds the two translucent halos, 7 and 3 times the stroke width, so overlapping halos
    // brighten rather than cover each other.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (std::size_t s = 0; s < strokes.size(); ++s) {
        QPainterPath path;
        path.moveTo(strokes[s].front());
        for (const QPointF& q : strokes[s]) {
            path.lineTo(q);
        }
        const double w = widths[s];
        p.setPen(QPen(QColor(120, 70, 200, 40), w * 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(
            QPen(QColor(170, 130, 255, 80), w * 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (std::size_t s = 0; s < strokes.size(); ++s) {
        QPainterPath path;
        path.moveTo(strokes[s].front());
        for (const QPointF& q : strokes[s]) {
            path.lineTo(q);
        }
        p.setPen(QPen(QColor(255, 255, 255), std::max(0.8, widths[s]), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(path);
    }
    return img;
}

} // namespace

QImage renderLightningScene(int scale) {
    // The scene is rendered 528 units wide and cut to 527, dropping its last column.
    return renderScene(true, 1.0, scale).copy(0, 0, 527 * scale, 384 * scale);
}

QImage renderDarkCloudsScene(int scale) {
    // The clouds match the lightning scene because cloudDensity uses no generator; they are dimmed
    // and drawn without bolts.
    return renderScene(false, 0.42, scale);
}

} // namespace tarnix
