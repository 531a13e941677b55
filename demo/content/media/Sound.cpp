/*
 * Makes speech with espeak-ng and synthesises the effects. Each effect starts from silence of its
 * full length, into which strike adds decaying waves from tone or hiss, so strikes overlap by
 * summing and none lengthens the sound. Chance gets a fixed seed in each effect that uses it. mp3
 * encodes a finished Sound through ffmpeg.
 */
#include "demo/content/media/Sound.h"

#include "demo/content/media/Tool.h"
#include "demo/content/paint/Chance.h"
#include "demo/content/paint/Curves.h"

#include <QtEndian>

#include <cmath>

namespace orbicard::demo {
namespace {

Sound spoken(const QString& text, const QString& voice, int wordsPerMinute)
{
    Tool speaker("espeak-ng", {"--stdin", "--stdout", "-b", "1", "-v", voice, "-s",
                               QString::number(wordsPerMinute)});
    speaker.feed(text.toUtf8() + '\n');
    const QByteArray wave = speaker.finish();

    // The header is skipped unread, so the samples are taken to be one channel of 16 bits at
    // sampleRate.
    constexpr int waveHeaderSize = 44;
    Sound sound;
    // An odd last byte is dropped, and output no longer than the header gives an empty sound.
    for (qsizetype at = waveHeaderSize; at + 1 < wave.size(); at += 2)
        sound.push_back(qFromLittleEndian<qint16>(wave.data() + at) / 32768.0F * 0.85F);
    return sound;
}

Sound silence(double seconds)
{
    return Sound(static_cast<std::size_t>(seconds * sampleRate));
}

/// Adds `wave(t)`, dying away by `decay` a second, from `start` seconds on.
void strike(Sound& sound, double start, double loudness, double decay,
            const std::function<double(double)>& wave)
{
    // A short ramp from zero, without which the sudden start would click.
    constexpr double attackSeconds = 0.003;
    // At t * decay = 7 the wave is down to about 0.0009 of its loudness and the loop stops; a
    // decay of 3.5 lasts 2 seconds.
    constexpr double inaudible = 7;
    auto at = static_cast<std::size_t>(start * sampleRate);
    for (double t = 0; at < sound.size() && t * decay < inaudible; t += 1.0 / sampleRate)
        sound[at++] += loudness * std::min(1.0, t / attackSeconds) * std::exp(-decay * t) * wave(t);
}

/// A tone that rises by `glide` hertz a second.
auto tone(double hertz, double glide = 0)
{
    // The phase is the integral of hertz + glide * t, hence the half. tone(1100, 1300) has reached
    // 3700 hertz after 2 seconds.
    return [=](double t) { return std::sin(fullTurn * (hertz + glide * t / 2) * t); };
}

/// Noise with little in it above `hertz`.
auto hiss(double hertz)
{
    // The second coordinate picks another row of the noise, so hisses of different pitch also
    // differ in pattern.
    return [=](double t) { return 2 * noise(t * hertz * 2, hertz) - 1; };
}

} // namespace

Sound spokenChinese(const QString& text)
{
    return spoken(text, "cmn-latn-pinyin+f3", 165);
}

Sound spokenEnglish(const QString& text)
{
    return spoken(text, "en-gb+f3", 155);
}

Sound zitherRun()
{
    Sound sound = silence(2);
    double start = 0;
    for (const double hertz : {293.7, 329.6, 370.0, 440.0, 493.9, 587.3, 740.0, 880.0}) {
        // Higher overtones are quieter and die sooner, with decays from 4.5 to 10.5.
        for (int overtone = 1; overtone <= 5; ++overtone)
            strike(sound, start, 0.2 / overtone, 3 + 1.5 * overtone, tone(hertz * overtone));
        start += 0.07;
    }
    return sound;
}

Sound bellStroke()
{
    Sound sound = silence(3);
    for (const double partial : {1.0, 1.19, 2.0, 2.41, 2.98, 4.2, 5.43})
        strike(sound, 0, 0.28 / partial, 1.2 + partial * 0.6, tone(220 * partial));
    return sound;
}

Sound splash()
{
    Chance chance(3);
    Sound sound = silence(2.4);
    strike(sound, 1.2, 0.5, 7, hiss(2500));
    for (int i = 0; i < 12; ++i)
        strike(sound, chance(1.25, 2), 0.14, 35, tone(chance(400, 1000), 9000));
    return sound;
}

Sound firecrackers()
{
    Chance chance(4);
    Sound sound = silence(3);
    // The latest bang starts before 2.9 and lasts 7 / 70 = 0.1 seconds, so the loop's end cuts
    // none off.
    for (int i = 0; i < 40; ++i)
        strike(sound, chance(0, 2.9), chance(0.1, 0.4), 70, hiss(chance(1500, 5000)));
    return sound;
}

Sound skyRocket()
{
    Sound sound = silence(2.4);
    strike(sound, 0, 0.12, 3.5, tone(1100, 1300));
    // Lasts 7 / 5 = 1.4 seconds from 0.8, and so ends at 2.2, inside the 2.4.
    strike(sound, 0.8, 0.7, 5, hiss(260));
    return sound;
}

Sound beacon()
{
    Sound sound = silence(4);
    for (const double start : {0.2, 0.42})
        strike(sound, start, 0.3, 14, tone(1320));
    return sound;
}

QByteArray mp3(const Sound& sound)
{
    // Raw samples carry no header, so their format and rate have to be told.
    Tool encoder = ffmpeg({"-f", "f32le", "-ar", QString::number(sampleRate), "-i", "-", "-b:a",
                           "32k", "-compression_level", "7", "-bitexact", "-f", "mp3", "-"});
    encoder.feed({reinterpret_cast<const char*>(sound.data()),
                  static_cast<qsizetype>(sound.size() * sizeof(float))});
    return encoder.finish();
}

} // namespace orbicard::demo
