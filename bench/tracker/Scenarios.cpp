/*
 * Describes each test clip as a function from time to the card's pose and light. Apart from the
 * motionless first one, the clips build on one gentle hand-held motion, which a small change may
 * add to or override. The functions keep no state, because Footage asks for several times around a
 * frame, and from several threads. Names and order matter to the callers: runClip takes jitter
 * from the first entry, and meetsTargets looks entries up by name.
 */
#include "tracker/Footage.h"

#include <cmath>
#include <numbers>

namespace orbicard::bench {
namespace {

double wave(double time, double cycles, double phase = 0)
{
    return std::sin(2 * std::numbers::pi * cycles * time + phase);
}

/// From 0 up to 1 and back.
double swell(double time)
{
    return std::sin(std::numbers::pi * time);
}

/// Exposures as shares of the right one.
constexpr double darkest = 0.25;
constexpr double brightest = 1.6;

/// Evenly in stops from `low` at -1 to `high` at 1.
double swing(double low, double high, double where)
{
    // The geometric mean is the midpoint, so equal steps of `where` multiply the light equally:
    // between 0.25 and 1.6, 0 gives 0.63, and -1 and 1 give the ends.
    return std::sqrt(low * high) * std::pow(high / low, where / 2);
}

Moment handHeld(double time)
{
    return {.offset = {0.1 * wave(time, 0.8), 0.05 * wave(time, 1.3)},
            .tilt = 20 + 8 * wave(time, 1.1),
            .spin = 8 * wave(time, 0.6)};
}

/// Three to eight times a second, and up to 90 pixels a frame at 720 lines.
void shake(Moment& moment, double time)
{
    // Over a clip of four seconds, 15 cycles are 3.75 a second.
    moment.offset += QPointF(0.07 * wave(time, 15) + 0.025 * wave(time, 29, 1),
                             0.05 * wave(time, 18, 2) + 0.02 * wave(time, 33));
    moment.spin += 5 * wave(time, 13);
    moment.tilt += 6 * wave(time, 11);
}

/// A hand-held card to which `change` does something more.
template <class Change>
std::function<Moment(double)> handHeldWith(Change change)
{
    return [change](double time) {
        Moment moment = handHeld(time);
        change(moment, time);
        return moment;
    };
}

} // namespace

const std::vector<Scenario>& scenarios()
{
    using Card = Scenario::Card;
    // Built once, so the address of an entry stays the same; runClip compares addresses to
    // recognise the first.
    static const std::vector<Scenario> all{
        {"still",
         [](double) {
             return Moment{.offset = {0.07, -0.03}, .spin = 5};
         }},
        {"tilt to 65 degrees", handHeldWith([](Moment& moment, double time) {
             // The 1.2 flattens the top: the card stays at 65 degrees from about 0.31 to 0.69 of
             // the clip.
             moment.tilt = 65 * std::min(1.0, 1.2 * swell(time));
             moment.tiltAxis = 200 * time;
         })},
        {"found tilted 65 degrees",
         handHeldWith([](Moment& moment, double time) { moment.tilt = 65 - 40 * time * time; })},
        {"70 % to 15 % high", handHeldWith([](Moment& moment, double time) {
             // Shrinks by the same ratio each frame, and holds 15 % for the last sixth.
             moment.size = 0.7 * std::pow(0.15 / 0.7, std::min(1.0, 1.2 * time));
         })},
        {"15 % to 70 % high", handHeldWith([](Moment& moment, double time) {
             moment.size = 0.15 * std::pow(0.7 / 0.15, time);
         })},
        {"spin", handHeldWith([](Moment& moment, double time) { moment.spin = 720 * time; })},
        {"shake", handHeldWith(shake)},
        {"shake, 25 % high", handHeldWith([](Moment& moment, double time) {
             shake(moment, time);
             moment.size = 0.25;
         })},
        {"changing light", handHeldWith([](Moment& moment, double time) {
             moment.exposure = swing(darkest, brightest, wave(time, 3));
             moment.glare = 250;
         })},
        {"found as the light comes up", handHeldWith([](Moment& moment, double time) {
             // Automatic exposure catches up with a card that is brought in from the dark side.
             moment.offset.rx() += 1.4 * std::pow(std::max(0.0, 1 - 3 * time), 2);
             // The brightest exposure comes at 0.625 of the clip, well after the card has arrived
             // at one third.
             moment.exposure = swing(darkest, brightest, 2 * std::min(1.0, 1.6 * time) - 1);
         })},
        {"40 % covered", handHeldWith([](Moment& moment, double time) {
             moment.covered = 0.4 * std::min(1.0, 4 * time);
         })},
        {"found 40 % covered", handHeldWith([](Moment& moment, double) { moment.covered = 0.4; })},
        {"leave and return", handHeldWith([](Moment& moment, double time) {
             // Squared, the movement starts and ends without a jolt. Halfway through, the centre
             // is about 1.7 frame heights off, beyond the edge of a 16:9 frame.
             moment.offset.rx() += 1.7 * swell(time) * swell(time);
         })},
        {"vanish and reappear", handHeldWith([](Moment& moment, double time) {
             // Between two exposures, as at a cut.
             if (std::lround(time * Footage::length) / 10 % 3 == 2)
                 moment.offset.rx() += 5;
         })},
        {"no card", handHeld, Card::None},
        {"unknown card", handHeld, Card::Unknown},
        {"unknown card, same border", handHeld, Card::Lookalike},
    };
    return all;
}

} // namespace orbicard::bench
