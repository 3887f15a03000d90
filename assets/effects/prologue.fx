# The cutting of the fallen tree.

effect Sawdust
  sprites fx/puff
  colors #ffe2a6 #f0bd6e #d99a4e
  rate 70
  duration 0.6
  area 30 20
  lifetime 0.5 0.8
  speed 260 520
  direction 20 85
  gravity 1100
  size 10 22
  rotation 0 360

effect FallingLeaves
  sprites fx/puff
  colors #fffaf0 #f3e6d2
  burst 26
  area 460 200
  lifetime 0.5 0.9
  speed 100 300
  drag 4
  size 110 170
  grow 1.4
  rotation 0 360
  fade 0.02 0.7

effect FallingLeaves
  sprites fx/leaf
  burst 30
  area 380 160
  lifetime 1.1 1.8
  speed 200 520
  direction 40 140
  gravity 420
  drag 2
  size 24 38
  rotation 0 360
  spin -200 200
  flutter 1.2
