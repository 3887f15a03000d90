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
