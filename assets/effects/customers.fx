# Boosters at work on a customer.

effect CustomerServedAll
  sprites fx/sparkle fx/star
  burst 8
  rate 16
  duration 2.5
  area 220 260
  lifetime 0.5 0.9
  speed 40 110
  direction 60 120
  size 26 54
  spin -120 120
  colors #ffe65c #ffffff #ffb938
  fade 0.2 0.4

effect CustomerRefilled
  sprites fx/sparkle fx/dot
  rate 18
  loop
  area 200 200
  lifetime 0.6 1
  speed 110 190
  direction 85 95
  size 18 42
  colors #9be04f #d9ffb0 #ffffff
  fade 0.2 0.4
