# Small effects of the kitchens and the rooms.

effect Steam
  sprites fx/puff fx/glow fx/glow
  loop
  rate 8
  area 60 10
  lifetime 0.9 1.2
  speed 60 95
  direction 80 100
  size 30 48
  grow 2
  rotation 0 360
  spin -40 40
  colors #ffffff80
  fade 0.2 0.7

effect Smoke
  sprites fx/puff
  loop
  rate 7
  area 50 10
  lifetime 1 1.4
  speed 80 130
  direction 75 105
  size 34 50
  grow 2.2
  rotation 0 360
  spin -50 50
  colors #4b4548c0 #6b6467b0
  fade 0.12 0.65

effect Dust
  sprites fx/puff
  burst 16
  area 140 60
  lifetime 0.5 0.85
  speed 160 480
  gravity -90
  drag 4.5
  size 70 120
  grow 1.5
  rotation 0 360
  spin -70 70
  colors #fffaf0 #f3e6d2
  fade 0.05 0.6

effect Sparkle
  sprites fx/sparkle
  burst 12
  area 110 80
  lifetime 0.45 0.75
  speed 80 320
  drag 3.5
  size 36 72
  grow 0.3
  spin -120 120
  colors #ffffff #fff0a0
  fade 0.1 0.4

effect ChefDusting
  sprites fx/puff
  rate 14
  loop
  area 70 70
  lifetime 0.7 1.2
  speed 30 110
  gravity 30
  drag 1.5
  size 36 70
  grow 1.8
  rotation 0 360
  spin -60 60
  colors #e6dccbd0 #cfc3b0d0
  fade 0.1 0.6

# Dust that drifts in the light of a shut-up room, until it is aired.
effect DustMotes
  sprites fx/glow fx/puff
  loop
  rate 22
  area 1500 700
  lifetime 3 5
  speed 6 22
  direction 0 360
  gravity -2
  size 10 22
  grow 1.3
  colors #fff4dce0 #f3e3c2d0 #ffffffc0
  fade 0.35 0.4
  glow 0.4
