# Effects of the cooking stations. Steam, Smoke and Sparkle are in scenery.fx.

effect DustbinSmoke
  sprites fx/puff
  rate 12
  duration 1
  area 60 10
  lifetime 0.6 0.9
  speed 90 150
  direction 70 110
  size 40 60
  grow 1.8
  rotation 0 360
  spin -60 60
  colors #4b4548b0 #8a8386a0
  fade 0.1 0.6

effect NewEquipment
  sprites fx/sparkle
  burst 10
  rate 14
  duration 2
  area 150 130
  lifetime 0.5 0.8
  speed 40 160
  drag 2
  size 40 80
  grow 0.3
  spin -120 120
  colors #ffffff #fff0a0
  fade 0.15 0.4

# A spoon dips into a pot of glaze: drops jump up and fall back, in the glaze's own colour.
effect ChocolateSplash
  sprites fx/dot fx/bubble
  burst 14
  area 50 8
  lifetime 0.35 0.55
  speed 260 520
  direction 55 125
  gravity 1500
  size 12 24
  grow 0.6
  colors #5a2e1c #7a4026 #4a2414
  fade 0 0.3

effect PinkSplash
  sprites fx/dot fx/bubble
  burst 14
  area 50 8
  lifetime 0.35 0.55
  speed 260 520
  direction 55 125
  gravity 1500
  size 12 24
  grow 0.6
  colors #ff8fc7 #ff6fae #ffb3d9
  fade 0 0.3

effect WhiteSplash
  sprites fx/dot fx/bubble
  burst 14
  area 50 8
  lifetime 0.35 0.55
  speed 260 520
  direction 55 125
  gravity 1500
  size 12 24
  grow 0.6
  colors #fffdf4 #f4ecd8 #ffffff
  fade 0 0.3
