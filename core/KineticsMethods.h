#pragma once
// The numerical methods of the homogeneous kinetics step, with the caption a
// screen shows for each and the name the command-line tool takes. This is the
// one list of them: the run driver, the screens' method choices and the
// command-line tool all read it.

#include <array>
#include <string_view>

namespace tarnix {

enum class KineticsMethod {
    None = 0,                 // no homogeneous kinetics (mechanisms without reactions)
    FiniteDifference = 1,     // explicit Euler over the step
    AdaptiveFiniteDifference, // Euler in sub-steps within the tolerance
    RungeKutta,               // classical fourth-order Runge-Kutta
    AdaptiveRungeKutta,       // Runge-Kutta in sub-steps within the tolerance
    Integral,                 // exact solution of each reaction in turn
    CrankNicolson,            // implicit diffusion, with the Runge-Kutta kinetics
};

struct KineticsMethodInfo {
    KineticsMethod method;
    std::string_view caption; // as the screens show it
    std::string_view option;  // as the command-line tool takes and prints it
};

// Every method, by code: entry i is the method of code i.
inline constexpr std::array<KineticsMethodInfo, 7> kineticsMethods{{
    {KineticsMethod::None, "None", "none"},
    {KineticsMethod::FiniteDifference, "Finite Difference", "finite-difference"},
    {KineticsMethod::AdaptiveFiniteDifference, "Adap. Finite Difference",
     "adaptive-finite-difference"},
    {KineticsMethod::RungeKutta, "Fourth Order Runge Kutta", "runge-kutta-4"},
    {KineticsMethod::AdaptiveRungeKutta, "Adap. Fourth Order Runge Kutta",
     "adaptive-runge-kutta-4"},
    {KineticsMethod::Integral, "Integral", "integral"},
    {KineticsMethod::CrankNicolson, "Crank Nicholson", "crank-nicolson"},
}};

// The methods a student can choose (every one but None).
inline constexpr int FirstChosenMethod = 1;
inline constexpr int LastMethod = 6;

constexpr int methodCode(KineticsMethod m) {
    return static_cast<int>(m);
}
constexpr const KineticsMethodInfo& methodInfo(KineticsMethod m) {
    return kineticsMethods[static_cast<std::size_t>(methodCode(m))];
}
// The method of a code 0 to 6; any other code is None.
constexpr KineticsMethod methodOfCode(int code) {
    return code >= 0 && code <= LastMethod ? static_cast<KineticsMethod>(code)
                                           : KineticsMethod::None;
}
// Crank-Nicolson diffuses by the implicit scheme; every other method by the explicit one.
constexpr bool implicitDiffusion(KineticsMethod m) {
    return m == KineticsMethod::CrankNicolson;
}

} // namespace tarnix
