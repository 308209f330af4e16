// Whole frames of real play at 1280x720, each figure beside its yardstick from the same run.

#include "playtest/Timing.h"
#include "support/MatchStage.h"
#include "support/MenuWalk.h"

#include <benchmark/benchmark.h>

namespace quib {
namespace {

const EngineOptions screen{.width = 1280, .height = 720};
constexpr int measuredFrames = 600;

/// Runs and draws the benchmark's frames. `play` does what the players do before each.
void measure(benchmark::State& state, Playtest& game, const std::function<void()>& play) {
    // The timer wraps the game, and its update, physics, draw, layer and whole-frame samples all
    // come from the frames run through it below.
    FrameTimer timer(game);
    while (state.KeepRunning()) {
        // Runs ahead of `runFrame`, so the players' input is in place when the frame starts.
        play();
        timer.runFrame();
    }
    state.counters["update_us"] = timer.update.median();
    // A menu may run no physics. Its median is then zero, and the ratio is left out instead of
    // dividing by it.
    if (timer.physics.median() > 0)
        state.counters["update/box2d"] = timer.update.median() / timer.physics.median();
    state.counters["draw_us"] = timer.draw.median();
    state.counters["draw/layer"] = timer.draw.median() / timer.layer.median();
    state.counters["draw_calls"] = timer.drawCalls;
    // Shows how uneven the frames are. Over 600 frames about six take longer than the 0.99
    // quantile, so a few slow ones already show here.
    state.counters["p99/median"] = timer.whole.quantile(0.99) / timer.whole.median();
}

void matchFrame(benchmark::State& state, const MatchSetup& setup, float warmUpSeconds) {
    MatchStage game(setup, screen);
    game.start();
    // Played before `measure` starts, so the opening seconds stay out of the samples.
    game.play(warmUpSeconds);
    measure(state, game, [&] {
        game.bot(playerOne).play();
        // With no second side there is only the first player's bot to play.
        if (setup.secondSide != noSide)
            game.bot(playerTwo).play();
    });
    // Checked after the loop: a match that ended midway would mix frames of play with frames of
    // something else, so the result is reported as an error.
    if (MatchStage::state() != matchState::playing)
        state.SkipWithError("the match ended while it was measured");
}

void menuFrame(benchmark::State& state, void (*open)(Playtest&)) {
    Playtest game(screen);
    waitOutLogo(game);
    // Opening the screen comes before the measuring, which then runs with no input at all.
    open(game);
    measure(state, game, [] {});
}

// `menuFrame` needs something to call, and the first screen is already there once the logo is
// over.
void stayOnFirstScreen(Playtest& /*game*/) {}

void openPaddleChooser(Playtest& game) {
    openAdventure(game);
    press(game, "menuPaddleFrame0.png");
}

void openPauseMenu(Playtest& game) {
    startFreeGame(game, gameType::freeForAll);
    beginPlay(game);
    // The back key comes only after play has begun, since it is a running match that is to be
    // paused.
    game.key(Key::back);
    settle(game);
}

/// From nothing to the first picture: the sound device, the context and the logo.
void launchToLogo(benchmark::State& state) {
    // The temporary game is built, drawn once and destroyed in each round, so its teardown is
    // timed too.
    while (state.KeepRunning())
        Playtest(screen).draw();
}

void asFrames(benchmark::internal::Benchmark* benchmark) {
    // A fixed count gives every captured case the same number of samples behind its medians and
    // quantile.
    benchmark->Iterations(measuredFrames)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(matchFrame, level40, MatchSetup{.level = 40}, 12)->Apply(asFrames);
BENCHMARK_CAPTURE(matchFrame, fullCubeMap, MatchSetup{.type = gameType::breakoutCubes}, 4)
    ->Apply(asFrames);
BENCHMARK_CAPTURE(matchFrame, splitScreen, MatchSetup{.secondSide = topSide}, 12)->Apply(asFrames);
BENCHMARK_CAPTURE(menuFrame, firstScreen, stayOnFirstScreen)->Apply(asFrames);
BENCHMARK_CAPTURE(menuFrame, levels, openAdventure)->Apply(asFrames);
BENCHMARK_CAPTURE(menuFrame, freeGames, openFreeGames)->Apply(asFrames);
BENCHMARK_CAPTURE(menuFrame, paddles, openPaddleChooser)->Apply(asFrames);
BENCHMARK_CAPTURE(menuFrame, pause, openPauseMenu)->Apply(asFrames);
BENCHMARK(launchToLogo)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quib
