#pragma once
// The scene of the diffusion movie: molecules of A walking at random in the
// solution in front of an electrode on the left. Once the electrode is made
// negative, a molecule of A that touches it takes an electron and walks on as
// A⁻. The solution reaches beyond the right edge of the picture into the bulk:
// a molecule that wanders out there comes back as a fresh A from the bulk.
// Lengths are in pixels of the picture, times in frames.

#include <cstdint>
#include <random>
#include <vector>

namespace tarnix::movie {

inline constexpr int FrameWidth = 300;
inline constexpr int FrameHeight = 128;
inline constexpr int FramesPerSecond = 20;
inline constexpr int FrameCount = 16 * FramesPerSecond; // 16 s
inline constexpr int ChargeFrame = FramesPerSecond;     // the electrode turns negative at 1 s
inline constexpr double ElectrodeFace = 22;             // the electrode's surface, x
inline constexpr double Radius = 2.6;                   // of a molecule
inline constexpr double BulkEdge = FrameWidth + 40;     // the solution goes on beyond the picture

struct Molecule {
    double x = 0;
    double y = 0;
    bool reduced = false;
};

class MovieWalk {
public:
    // `diffusion` in square pixels per second; the seed fixes the whole movie.
    explicit MovieWalk(int molecules = 380, double diffusion = 220, std::uint32_t seed = 11);

    // One frame's walk; from ChargeFrame on, the electrode reduces what touches it.
    void advance();

    int frame() const { return frame_; }
    bool charged() const { return frame_ >= ChargeFrame; }
    const std::vector<Molecule>& molecules() const { return molecules_; }

    // Molecules of A and of A⁻ whose centre lies between the electrode and `x`.
    int countA(double x) const;
    int countReduced(double x) const;

private:
    std::vector<Molecule> molecules_;
    std::mt19937 engine_;
    std::normal_distribution<double> step_;
    int frame_ = 0;
};

} // namespace tarnix::movie
