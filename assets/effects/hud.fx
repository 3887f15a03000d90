# The top bar of a level, and its result screens.

# Something lands on a counter.
effect GoalHit
  sprites fx/ring
  burst 1
  lifetime 0.3
  size 80
  grow 2.4
  colors #fff2a8
  fade 0 0.8

effect GoalHit
  sprites fx/sparkle
  burst 5
  lifetime 0.3 0.5
  speed 250 520
  drag 4
  size 26 48
  grow 0.3
  colors #ffffff #ffe36b

# Falls over the whole screen after a win.
effect ConfettiRain
  sprites fx/confetti fx/confetti fx/streamer
  burst 30
  rate 45
  duration 2.5
  area 2500 40
  lifetime 3.2 4
  speed 250 480
  direction 250 290
  gravity 90
  size 26 46
  rotation 0 360
  spin -200 200
  flutter 1.5
  colors #ff5d5d #ffd23f #6fdc45 #45b8ff #c77dff #ff8fc7
  fade 0 0.2

# From a booster's button to each customer whom it helps.
effect BoostComet head fx/sparkle
  sprites fx/glow
  loop
  rate 90
  lifetime 0.18
  size 90
  grow 0.2
  colors #ffd23cb0
  glow 0.15
  fade 0 0.9

effect BoostComet
  sprites fx/star fx/sparkle
  loop
  rate 28
  area 30 30
  lifetime 0.25 0.4
  speed 30 140
  size 30 58
  grow 0.3
  spin -200 200

# Glitter behind the reward cards.
effect StageGlitter
  sprites fx/sparkle
  loop
  rate 7
  area 900 340
  lifetime 0.9 1.4
  size 26 60
  spin -50 50
  colors #ffffff #fff2a8
  fade 0.4 0.5
