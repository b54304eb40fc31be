#include "SlopeInference.h"

#include <cmath>

#include "SamplingDistributions.h"

namespace tarmelon::statistics {
namespace {

double Critical(const PairSummary& s, const DecimalProbability& level) {
  return StudentQuantile(UpperOfLevel(level), s.count - 2);
}

Interval Around(double centre, double error, double critical) {
  return {critical, centre - critical * error, centre + critical * error};
}

}  // namespace

SlopeTest TestSlope(const PairSummary& s, const DecimalProbability& level) {
  const double freedom = s.count - 2, t = *s.slope / *s.slopeError;
  const double critical = Critical(s, level);
  return {t, freedom, PValuesFrom(StudentTails(t, freedom)),
          Around(*s.intercept, *s.interceptError, critical),
          Around(*s.slope, *s.slopeError, critical)};
}

ResponseIntervals ResponseAt(const PairSummary& s, double x, const DecimalProbability& level) {
  const double critical = Critical(s, level);
  const double predicted = PredictY(s, x);
  // (x - mean of x)²·se²/Sxx is ((x - mean of x)·error of b)².
  const double away = (x - s.meanX) * *s.slopeError;
  const double se = *s.residualDeviation;
  const double meanError = std::sqrt(se * se / s.count + away * away);
  const double newError = std::hypot(se, meanError);
  return {predicted, Around(predicted, meanError, critical), Around(predicted, newError, critical)};
}

}  // namespace tarmelon::statistics
