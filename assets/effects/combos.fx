# The combo bar of a level.

effect X5Combo
  sprites fx/ring
  burst 1
  lifetime 0.45
  size 100
  grow 5.5
  colors #ffd45e
  fade 0 0.8

effect X5Combo
  sprites fx/star
  burst 15
  area 200 20
  lifetime 0.7 1
  speed 450 1000
  gravity 700
  drag 3.5
  size 36 64
  grow 0.5
  spin -260 260

effect X5Combo
  sprites fx/sparkle
  burst 22
  area 280 40
  lifetime 0.4 0.8
  speed 200 800
  drag 4
  size 36 70
  grow 0.2
  colors #ffffff #ffe36b #ff9d4d

effect EasyComboBar
  sprites fx/glow
  loop
  rate 9
  area 280 10
  lifetime 1
  size 110 150
  colors #c98bff60 #6fd6ff60
  glow 0.6
  fade 0.4 0.5

effect EasyComboBar
  sprites fx/sparkle
  loop
  rate 14
  area 320 60
  lifetime 0.6 1
  speed 20 70
  direction 70 110
  size 26 52
  grow 0.4
  spin -90 90
  colors #ffffff #f0d4ff #c8f1ff
  fade 0.25 0.4

# White, to take the colour of the step.
effect ComboText
  sprites fx/sparkle fx/dot
  burst 14
  area 160 30
  lifetime 0.4 0.7
  speed 200 520
  drag 4
  size 22 48
  grow 0.3
  spin -160 160
