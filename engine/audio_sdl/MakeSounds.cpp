// Writes the game's own sound clips, synthesised here so that every sound the game plays is
// ours: 16-bit mono WAV files at 22050 Hz. The output is the same on every run.
//   gw_make_sounds DIR   (the game's clips live in assets/sounds)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;  // -1..1

// A small fixed-seed generator, so the noise in the clips is the same on every run.
struct Noise {
    uint32_t state = 0x9e3779b9u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483647.5 - 1.0;
    }
};

Samples render(double seconds, const std::function<double(double)>& at) {
    Samples s(static_cast<size_t>(std::lround(seconds * kRate)));
    for (size_t i = 0; i < s.size(); ++i) s[i] = at(static_cast<double>(i) / kRate);
    return s;
}

double sine(double hz, double t) {
    return std::sin(kTwoPi * hz * t);
}

double triangle(double hz, double t) {
    const double phase = std::fmod(hz * t, 1.0);
    return 4.0 * std::abs(phase - 0.5) - 1.0;
}

// Fades in and out over `edge` seconds, so a clip starts and stops without a click.
double envelope(double t, double length, double edge) {
    return std::min({1.0, t / edge, (length - t) / edge});
}

void write(const std::filesystem::path& file, const Samples& samples) {
    auto le = [](std::ofstream& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    le(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    le(out, 16, 4);         // fmt chunk size
    le(out, 1, 2);          // PCM
    le(out, 1, 2);          // mono
    le(out, kRate, 4);      // sample rate
    le(out, kRate * 2, 4);  // byte rate
    le(out, 2, 2);          // block align
    le(out, 16, 2);         // bits per sample
    out.write("data", 4);
    le(out, dataBytes, 4);
    for (double v : samples) {
        const auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        le(out, static_cast<uint16_t>(s), 2);
    }
    std::printf("%s: %.2f s\n", file.string().c_str(), static_cast<double>(samples.size()) / kRate);
}

// The engine's idle rumble, one second that loops seamlessly: whole cycles of a 55 Hz
// fundamental and its harmonics, pulsed 20 times a second like a diesel's firing.
Samples engineLoop() {
    Noise noise;
    return render(1.0, [&noise](double t) {
        const double tone =
            0.5 * sine(55, t) + 0.3 * sine(110, t) + 0.15 * sine(165, t) + 0.08 * sine(220, t);
        const double pulse = 0.75 + 0.25 * sine(20, t);
        return 0.55 * tone * pulse + 0.04 * noise.next();
    });
}

// The engine starting, to be followed by the idle loop: the starter cranks in pulses, the
// engine catches with a roar and settles to the loop's rumble and level by the end.
Samples engineStart() {
    Noise noise;
    const double length = 1.4;
    double phase = 0.0;
    return render(length, [&](double t) {
        // Firing frequency: cranking at 12 Hz, catching up to 75 Hz, settling to the loop's 55.
        const double fire = t < 0.6    ? 12.0
                            : t < 0.85 ? 12.0 + (t - 0.6) / 0.25 * 63.0
                                       : 75.0 - 20.0 * std::min(1.0, (t - 0.85) / 0.45);
        phase += fire / kRate;
        const double starter = t < 0.7 ? (0.35 * triangle(190, t) + 0.2 * sine(95, t)) *
                                             (0.6 + 0.4 * sine(8, t)) * envelope(t, 0.7, 0.02)
                                       : 0.0;
        const double x = kTwoPi * phase;
        const double rumble = 0.5 * std::sin(x) + 0.3 * std::sin(2 * x) + 0.15 * std::sin(3 * x) +
                              0.08 * std::sin(4 * x);
        const double caught = std::clamp((t - 0.55) / 0.15, 0.0, 1.0);
        const double roar = 1.0 + 0.5 * std::exp(-std::pow((t - 0.9) / 0.12, 2.0));
        const double pulse = 0.75 + 0.25 * sine(20, t);
        return std::min(1.0, t / 0.01) * (0.4 * starter + caught * 0.55 * rumble * pulse * roar) +
               0.04 * noise.next();
    });
}

// Hydraulics at work: oil rushing (filtered noise) under a pump's whine, one second that
// loops seamlessly (the noise's tail is blended into its start).
Samples hydraulic() {
    Noise noise;
    const double overlap = 0.1;
    double low = 0.0, band = 0.0;
    Samples raw = render(1.0 + overlap, [&](double t) {
        const double n = noise.next();
        low += 0.08 * (n - low);     // one-pole low-pass
        band += 0.3 * (low - band);  // and another: a rush, not a hiss
        const double whine = 0.18 * sine(420, t) + 0.08 * sine(840, t) + 0.06 * sine(210, t);
        return 1.6 * (low - band) + 0.9 * band + whine * (0.85 + 0.15 * sine(3, t));
    });
    const size_t n = static_cast<size_t>(kRate), blend = raw.size() - n;
    Samples out(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i = 0; i < blend; ++i) {
        const double w = static_cast<double>(i) / static_cast<double>(blend);
        out[i] = raw[i] * w + raw[n + i] * (1.0 - w);
    }
    for (double& v : out) v *= 0.6;
    return out;
}

// The count-down's beep and the higher, longer one for "go".
Samples beep() {
    return render(0.15, [](double t) { return 0.6 * sine(880, t) * envelope(t, 0.15, 0.005); });
}
Samples go() {
    return render(0.45, [](double t) {
        return (0.45 * sine(1320, t) + 0.2 * sine(660, t)) * envelope(t, 0.45, 0.01) *
               std::exp(-2.0 * t);
    });
}

// A part snapping into place: a knock with a short burst of noise on top.
Samples snap() {
    Noise noise;
    return render(0.12, [&noise](double t) {
        const double knock = 0.7 * sine(180, t) * std::exp(-40.0 * t);
        const double crack = 0.5 * noise.next() * std::exp(-90.0 * t);
        return (knock + crack) * envelope(t, 0.12, 0.001);
    });
}

// A button's click.
Samples click() {
    return render(0.04, [](double t) {
        return 0.5 * sine(1600, t) * std::exp(-120.0 * t) * envelope(t, 0.04, 0.0005);
    });
}

// Eight seconds of menu music that loop: four bars of C, A minor, F and G at 120 beats a
// minute, arpeggiated in eighth notes over a bass on each beat.
Samples music() {
    const double chords[4][3] = {{261.63, 329.63, 392.00},
                                 {220.00, 261.63, 329.63},
                                 {174.61, 220.00, 261.63},
                                 {196.00, 246.94, 293.66}};
    const double eighth = 0.25;
    return render(8.0, [&](double t) {
        const int bar = static_cast<int>(t / 2.0) % 4;
        const int step = static_cast<int>(t / eighth);
        const double inNote = t - step * eighth;
        const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        const double lead = triangle(chords[bar][pattern[step % 8]] * 2.0, t) *
                            std::exp(-6.0 * inNote) * envelope(inNote, eighth, 0.004);
        const double inBeat = std::fmod(t, 0.5);
        const double bass =
            sine(chords[bar][0] / 2.0, t) * std::exp(-3.0 * inBeat) * envelope(inBeat, 0.5, 0.004);
        return 0.3 * lead + 0.35 * bass;
    });
}

// Sixteen seconds of menu music that loop: eight bars of A minor, F, C and G at 120 beats a
// minute, a bass on the beats, a plucked arpeggio in sixteenths, a four-bar melody answered an
// octave up, and a kick and hi-hat from noise.
Samples menuMusic() {
    const double chords[4][3] = {{220.00, 261.63, 329.63},
                                 {174.61, 220.00, 261.63},
                                 {261.63, 329.63, 392.00},
                                 {196.00, 246.94, 293.66}};
    // One note a beat over four bars (0: rest), in Hz.
    const double melody[16] = {659.26, 0,      587.33, 523.25, 523.25, 0,      440.00, 493.88,
                               523.25, 587.33, 659.26, 0,      587.33, 493.88, 392.00, 0};
    Noise noise;
    const double beat = 0.5, sixteenth = beat / 4.0;
    return render(16.0, [&](double t) {
        const int bar = static_cast<int>(t / 2.0) % 4;
        const int step = static_cast<int>(t / sixteenth);
        const double inStep = t - step * sixteenth;
        const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        const double pluck = triangle(chords[bar][arp[step % 8]] * 2.0, t) *
                             std::exp(-14.0 * inStep) * envelope(inStep, sixteenth, 0.003);
        const double inBeat = std::fmod(t, beat);
        const double bass =
            (sine(chords[bar][0] / 2.0, t) + 0.3 * triangle(chords[bar][0] / 2.0, t)) *
            std::exp(-4.0 * inBeat) * envelope(inBeat, beat, 0.004);
        const int beatIndex = static_cast<int>(t / beat);
        const double note = melody[beatIndex % 16];
        const double octave = (beatIndex / 16) % 2 ? 2.0 : 1.0;
        const double lead =
            note > 0.0 ? (0.6 * sine(note * octave, t) + 0.25 * sine(note * octave * 2, t)) *
                             std::exp(-2.5 * inBeat) * envelope(inBeat, beat, 0.01)
                       : 0.0;
        const double kick =
            sine(60.0 + 80.0 * std::exp(-30.0 * inBeat), t) * std::exp(-18.0 * inBeat);
        const double inEighth = std::fmod(t + beat / 2.0, beat);
        const double hat =
            noise.next() * std::exp(-90.0 * inEighth) * (inEighth < 0.05 ? 1.0 : 0.0);
        return 0.18 * pluck + 0.3 * bass + 0.22 * lead + 0.35 * kick + 0.08 * hat;
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gw_make_sounds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    write(dir / "engine.wav", engineLoop());
    write(dir / "engine_start.wav", engineStart());
    write(dir / "hydraulic.wav", hydraulic());
    write(dir / "beep.wav", beep());
    write(dir / "go.wav", go());
    write(dir / "snap.wav", snap());
    write(dir / "click.wav", click());
    write(dir / "music.wav", music());
    write(dir / "menu_music.wav", menuMusic());
    return 0;
}
