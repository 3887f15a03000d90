# Rewards and upgrades. The format is described in docs/effects.md.

effect Celebration
  sprites fx/rays
  burst 1
  lifetime 0.9
  size 420
  grow 2.2
  spin 50
  colors #ffe98ad0
  fade 0.1 0.7

effect Celebration
  sprites fx/ring
  burst 1
  lifetime 0.45
  size 120
  grow 7
  colors #fff6c8
  fade 0 0.8

effect Celebration
  sprites fx/confetti fx/confetti fx/streamer fx/dot
  burst 90
  lifetime 1.1 1.6
  speed 500 1900
  direction -10 190
  gravity 1100
  drag 3
  size 24 44
  rotation 0 360
  spin -320 320
  flutter 2
  colors #ff5d5d #ffd23f #6fdc45 #45b8ff #c77dff #ff8fc7
  fade 0 0.25

effect Celebration
  sprites fx/star
  burst 12
  lifetime 0.8 1.2
  speed 700 1400
  gravity 500
  drag 3.2
  size 48 86
  grow 0.5
  spin -240 240
  fade 0 0.3

effect TopPanelGoalAchieved
  sprites fx/glow
  burst 9
  area 420 10
  lifetime 0.55
  size 190
  grow 1.4
  colors #ffd95a40
  glow 0.6
  fade 0.15 0.7

effect TopPanelGoalAchieved
  sprites fx/star
  burst 10
  rate 16
  duration 0.6
  area 440 20
  lifetime 0.8 1.1
  speed 180 480
  direction 180 360
  gravity 520
  drag 1.5
  size 34 58
  grow 0.6
  spin -200 200

effect TopPanelGoalAchieved
  sprites fx/sparkle
  rate 40
  duration 0.9
  area 560 110
  lifetime 0.4 0.6
  size 40 84
  grow 0.3
  spin -90 90
  colors #ffffff #fff2a8
  fade 0.2 0.4

effect WaiterHighlight
  sprites fx/rays
  burst 1
  lifetime 0.9
  size 300
  grow 1.7
  spin 60
  colors #fff0a0c0
  fade 0.15 0.7

effect WaiterHighlight
  sprites fx/sparkle fx/sparkle fx/star
  burst 8
  rate 30
  duration 0.5
  area 220 280
  lifetime 0.5 0.8
  speed 120 300
  direction 80 100
  size 30 64
  grow 0.4
  spin -120 120
  fade 0.15 0.4

effect ButtonBoost
  sprites fx/ring
  burst 1
  lifetime 0.4
  size 120
  grow 4
  colors #d6ff9e
  fade 0 0.8

effect ButtonBoost
  sprites fx/sparkle fx/star fx/sparkle
  burst 20
  area 200 50
  lifetime 0.5 0.8
  speed 350 800
  drag 4
  size 30 58
  grow 0.4
  spin -200 200

# The two flights leave a trail behind them for as long as they move.
effect Stars head fx/star
  sprites fx/glow
  loop
  rate 50
  lifetime 0.35
  size 130
  grow 0.2
  colors #ffcf4090
  glow 0.5
  fade 0 0.9

effect Stars
  sprites fx/sparkle fx/sparkle fx/star
  loop
  rate 45
  area 40 40
  lifetime 0.4 0.6
  speed 20 110
  gravity 200
  size 24 48
  grow 0.3
  spin -180 180

effect BoostCircles
  sprites fx/glow
  loop
  rate 50
  lifetime 0.3
  size 140
  grow 0.3
  colors #8fe3ffb0
  glow 0.5
  fade 0 0.9

effect BoostCircles
  sprites fx/bubble
  loop
  rate 40
  area 40 40
  lifetime 0.5 0.8
  speed 30 140
  size 28 66
  grow 0.4
  colors #7fdcff #d59bff #ffe36b #ffffff

# Behind each coin, gem or star on its way to a counter.
effect PrizeTrail
  sprites fx/sparkle
  loop
  rate 12
  area 70 70
  lifetime 0.3 0.5
  size 26 46
  grow 0.3
  colors #ffffff #fff0a0

# Played in the world, over a whole room.
effect RoomFinished
  sprites fx/confetti fx/confetti fx/streamer fx/dot
  rate 110
  duration 4.5
  area 2800 600
  lifetime 2.6 3.4
  speed 60 260
  gravity 520
  drag 1.2
  size 30 56
  rotation 0 360
  spin -260 260
  flutter 1.5
  colors #ff5d5d #ffd23f #6fdc45 #45b8ff #c77dff #ff8fc7
  fade 0.08 0.25

effect RoomFinished
  sprites fx/star fx/sparkle
  burst 40
  rate 10
  duration 4.5
  area 1500 500
  lifetime 1 1.6
  speed 300 1100
  gravity 500
  drag 2.5
  size 60 110
  grow 0.5
  spin -240 240
  fade 0.1 0.4
