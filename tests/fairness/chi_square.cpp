// The chi-square statistic and its tail by the incomplete gamma function: the power series below
// a + 1, Lentz's continued fraction above.
#include "fairness/chi_square.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brightdraw::fairness {

// Turns observed and expected counts into a statistic, its degrees of freedom and a p-value.
// chi_square builds the bins, sums their squared deviations and hands the result to
// chi_square_tail, which picks the expansion that suits the argument.
double chi_square_tail(double x, int df) {
  const double a = df / 2.0;
  const double z = x / 2.0;
  if (z <= 0) return 1.0;
  // Kept as a logarithm because the gamma function alone overflows a double at large df, for
  // example at a = 200.
  const double log_front = a * std::log(z) - z - std::lgamma(a);
  if (z < a + 1) {
    double term = 1.0 / a;
    double sum = term;
    // Here z < a + 1, so each factor z / (a + n) is below 1 and the terms shrink steadily.
    for (int n = 1; n < 100000 && term > sum * 1e-16; ++n) {
      term *= z / (a + n);
      sum += term;
    }
    // The series gives the lower tail, hence the complement; rounding could push it just below
    // zero.
    return std::max(0.0, 1.0 - sum * std::exp(log_front));
  }
  constexpr double kTiny = 1e-300;
  // At least 2 in this branch, so the first division is sound.
  double b = z + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < 100000; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1) < 1e-16) break;
  }
  return std::exp(log_front) * h;
}

ChiSquare chi_square(const std::vector<std::int64_t>& observed, const std::vector<double>& expected) {
  std::vector<double> obs_bins, exp_bins;
  double pool_obs = 0, pool_exp = 0;
  for (size_t i = 0; i < observed.size(); ++i) {
    if (expected[i] < 5) {
      pool_obs += static_cast<double>(observed[i]);
      pool_exp += expected[i];
    } else {
      obs_bins.push_back(static_cast<double>(observed[i]));
      exp_bins.push_back(expected[i]);
    }
  }
  if (pool_exp > 0) {
    // Expected {10, 3, 4} pools 7 into its own bin, while {10, 3, 1} pools 4, which joins the 10.
    // The empty check keeps min_element from having no bin to find.
    if (pool_exp >= 5 || exp_bins.empty()) {
      obs_bins.push_back(pool_obs);
      exp_bins.push_back(pool_exp);
    } else {
      const auto smallest = std::min_element(exp_bins.begin(), exp_bins.end()) - exp_bins.begin();
      obs_bins[smallest] += pool_obs;
      exp_bins[smallest] += pool_exp;
    }
  }
  ChiSquare out;
  for (size_t i = 0; i < obs_bins.size(); ++i) {
    const double diff = obs_bins[i] - exp_bins[i];
    out.statistic += diff * diff / exp_bins[i];
  }
  out.degrees_of_freedom = static_cast<int>(obs_bins.size()) - 1;
  // A single bin leaves no freedom, so nothing can be tested and p is 1.
  out.p_value = out.degrees_of_freedom > 0 ? chi_square_tail(out.statistic, out.degrees_of_freedom) : 1.0;
  return out;
}

}  // namespace brightdraw::fairness
