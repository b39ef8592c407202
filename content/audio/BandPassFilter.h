#pragma once

namespace content {

// Second-order band pass with unit gain at its centre (a biquad). The state is kept in
// double so that narrow bands stay stable over long loops.
class BandPassFilter {
  public:
    BandPassFilter(double centreHz, double q, int sampleRate);

    void Tune(double centreHz, double q);
    float Process(float input);

  private:
    int sampleRate_;
    double b0_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace content
