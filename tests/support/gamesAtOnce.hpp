#pragma once
// Games side by side: `play` runs in processes of their own, one a game, all let go at the same
// moment, as games a player started together would touch the same files.

#include <functional>
#include <vector>

namespace korvane::testing {

// Runs play(0) .. play(count - 1), each in a child process of its own, once every child is
// ready; returns, game by game, whether play said it did all it should and the child ended so.
std::vector<bool> playGamesAtOnce(int count, const std::function<bool(int game)>& play);

}  // namespace korvane::testing
