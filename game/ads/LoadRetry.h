#pragma once

#include <string>

// When the ad layer may ask again on its own for a format whose last load failed. The wait
// depends on the kind of failure and doubles with each failure in a row, up to a cap; a load
// that succeeds starts the count over:
//
//   network error, time-out   10 s, 20 s, 40 s ... at most 5 min   (the connection comes back)
//   internal error            20 s, 40 s ...       at most 10 min
//   no fill                   30 s, 60 s ...       at most 10 min  (no ad for this unit now)
//   invalid request           10 min each time                     (a wrong id stays wrong)
//
// Times are the ad network's (real time), so a paused game does not hold a retry back. Only
// the layer's own retries wait; a request the player's action makes (the rewarded-ad dialog,
// an interstitial asked for) goes out at once.
class LoadRetry {
public:
    void failed(int errorCode, double now);
    void succeeded() { failures_ = 0, retryAt_ = 0; }
    bool waiting(double now) const { return now < retryAt_; }
    double retryAt() const { return retryAt_; }
    int failuresInARow() const { return failures_; }

    // The wait after the first failure of that kind, and the longest one.
    static double firstWait(int errorCode);
    static double longestWait(int errorCode);

private:
    int failures_ = 0;
    double retryAt_ = 0;
};
