#include "core/Numerics.h"

#include <cmath>

namespace tarnix {

// Double-layer charging through the cell resistance: after each turn of the
// sweep the current relaxes exponentially, with time constant R*C*A, from its
// value at the turn towards -ScanRate*C*A times the direction. It starts again
// from zero at the first point of every cycle.
double background(SimulatorState& s, double direction, double previous) {
    BackgroundMemory& m = s.Charge;
    if (s.PointIndex == 1) {
        m.ChargeTime = s.TimeStep;
        s.ElectrodeArea = (s.ElectrodeDiameter / 2) * (s.ElectrodeDiameter / 2) * s.Pi;
        m.ChargeAmplitude = s.ScanRate * s.Capacitance * s.ElectrodeArea / 1000;
        m.ChargeTau = s.CellResistance * s.Capacitance * (s.ElectrodeArea / 1000000);
        m.ChargeStart = 0;
        m.ChargeDirection = direction;
    }
    if (direction == -m.ChargeDirection) {
        m.ChargeTime = s.TimeStep;
        m.ChargeStart = previous;
        m.ChargeDirection = direction;
    } else {
        m.ChargeTime += s.TimeStep;
    }
    // Without capacitance or resistance (the parameters tutorial does not
    // refuse them) the double layer follows the sweep at once.
    m.ChargeDecay = m.ChargeTau > 0 ? std::exp(-m.ChargeTime / m.ChargeTau) : 0;
    return m.ChargeAmplitude * m.ChargeDirection * (m.ChargeDecay - 1) +
           m.ChargeDecay * m.ChargeStart;
}

} // namespace tarnix
