// Pearson's chi-square test against expected counts, with rare categories pooled so that every bin
// expects at least five, and the upper tail of the chi-square distribution for its p-value.
#pragma once

#include <cstdint>
#include <vector>

namespace brightdraw::fairness {

struct ChiSquare {
  double statistic = 0;
  int degrees_of_freedom = 0;
  double p_value = 1;
};

// Q(df/2, x/2): the chance that a chi-square variable of `df` degrees of freedom is at least `x`.
double chi_square_tail(double x, int df);

// `observed[i]` against `expected[i]` (same total); categories expected fewer than five times are
// pooled (and the pool joined to the smallest other bin if it stays under five).
ChiSquare chi_square(const std::vector<std::int64_t>& observed, const std::vector<double>& expected);

}  // namespace brightdraw::fairness
