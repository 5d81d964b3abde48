#pragma once
// Stateless easing curves f(t, b, c, d): t elapsed seconds, b base, c change, d duration.
// Every timed animation in the game turns its timer into a position, scale or colour with
// one of these. Nothing clamps t; callers stop or clamp by themselves.

namespace korvane {

float easeExpoIn(float t, float b, float c, float d);
float easeExpoOut(float t, float b, float c, float d);
float easeExpo3Out(float t, float b, float c, float d);
float easeQuartIn(float t, float b, float c, float d);
float easeQuartOut(float t, float b, float c, float d);
float easeSineIn(float t, float b, float c, float d);
float easeBackOut(float t, float b, float c, float d);
float easeBackInOut(float t, float b, float c, float d);
float easeElasticOut(float t, float b, float c, float d);

}  // namespace korvane
