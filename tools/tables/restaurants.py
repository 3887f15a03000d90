"""What each restaurant serves, sells and asks of the player, level by level."""

from design import NEVER, Dish, Restaurant, TeamLevel, buy, buy_in_turn, upgrades

BURGER = Restaurant(
    scene="BurgerResturant",
    csv_name="BurgerResturant",
    equipment={"juice": 2, "ketchup": 2, "fries": 3, "lettuce": 5, "tomato": 8, "muffin": 10, "onion": 13, "pickle": 16},
    dishes=[
        Dish("simpleBurger", []),
        Dish("BurgerWithKetchup", ["ketchup"]),
        Dish("BurgerWithLettuce", ["lettuce"]),
        Dish("BurgerWithTamato", ["tomato"]),
        Dish("BurgerWithOnion", ["onion"]),
        Dish("BurgerWithPickle", ["pickle"]),
        Dish("Juice", ["juice"], side=True),
        Dish("FrenchFry", ["fries"], side=True),
        Dish("Muffin", ["muffin"], side=True),
    ],
    timers={"Burger_Pan": (3.5, 3, 2.5), "Burger_Juicer": (5, 4, 3), "Burger_Fryer": (5, 4, 3)},
    purchases=[
        *upgrades("Pan_1", (150, 5), (300, 14)),
        # The main menu hands out the second pan.
        *upgrades("Pan_2", (150, 8), (300, 17), "Burger_Pan_2;1"),
        *buy("Burger_", "Pan_3", 350, 12, "Burger_Pan_2;1", "fries"),
        *upgrades("Pan_3", (200, 16), (300, 19), "Burger_Pan_3;1"),
        *upgrades("Juicer", (150, 4), (300, 15), equipment="juice"),
        *buy("Burger_", "Plate_3", 250, 11),
        # A bigger fryer replaces the smaller one, so only the biggest one's upgrades are worth advising.
        *upgrades("Small_Fryer", (100, NEVER), (150, NEVER), equipment="fries"),
        *buy("Burger_", "Medium_Fryer", 200, 7, equipment="fries"),
        *upgrades("Medium_Fryer", (250, NEVER), (400, NEVER), "Burger_Medium_Fryer;1"),
        *buy("Burger_", "Big_Fryer", 350, 18, "Burger_Medium_Fryer;1", "fries"),
        *upgrades("Big_Fryer", (450, NEVER), (700, NEVER), "Burger_Big_Fryer;1"),
    ],
    team=[TeamLevel(0, 1, 0, 0), TeamLevel(200, 2, 2, 10), TeamLevel(300, 4, 4, 17), TeamLevel(500, 6, 6, 20)],
    coins_per_dish=15,
    seconds_per_dish=(3.6, 2.6),
    patience=(38, 28),
    length=(40, 100),
    purse=500,
    plan="""
         1 Coins  customers easy
         2 Coins  customers easy
         3 Coins  customers easy
         4 Coins  timer     normal
         5 Dishes customers normal  video
         6 Likes  customers easy
         7 Coins  timer     hard    DontBurn +BurnProofer video
         8 Dishes timer     easy
         9 Combos customers normal
        10 Coins  customers normal  DontLoseOrder video
        11 Dishes timer     hard    +InstantCook video
        12 Likes  timer     easy
        13 Coins  customers normal  DontThrowAway
        14 Dishes customers normal  queue
        15 Coins  timer     hard    +DoubleCoins video
        16 Likes  customers easy
        17 Combos timer     normal  +EasyCombo
        18 Dishes timer     normal  DontBurn +BurnProofer video
        19 Coins  customers easy
        20 Coins  timer     extreme DontLoseOrder +DoubleCoins video
    """,
)

DONUT = Restaurant(
    scene="DonutResturant",
    csv_name="DonutResturant",
    equipment={
        "chocolate": 1, "juice": 2, "raspberry": 4, "pinkIcecream": 6, "vanilla": 8,
        "coconut": 11, "blackIcecream": 14, "candies": 17, "blueIcecream": 21, "biscuits": 24,
    },
    dishes=[
        Dish("DonutWithChocolate", ["chocolate"]),
        Dish("DonutWithRaspberry", ["raspberry"]),
        Dish("DonutWithVanilla", ["vanilla"]),
        Dish("DonutWithChocolateWithCoconut", ["chocolate", "coconut"]),
        Dish("DonutWithRaspberryWithCandies", ["raspberry", "candies"]),
        Dish("DonutWithVanillaWithBiscuits", ["vanilla", "biscuits"]),
        Dish("OrangeJuice", ["juice"], side=True),
        Dish("PinkIcecream", ["pinkIcecream"], side=True),
        Dish("BlackIcecream", ["blackIcecream"], side=True),
        Dish("BlueIcecream", ["blueIcecream"], side=True),
    ],
    timers={"Donut_Fryer": (4.5, 4, 3), "Donut_Juicer": (5, 4, 3), "Donut_Icecreamcones": (6, 6, 6)},
    purchases=[
        *upgrades("DONUT_FRYER1", (150, 2), (1100, 20)),
        *buy("Donut_", "DONUT_FRYER2", 650, 9, "Donut_FryerSpot;2"),
        *upgrades("DONUT_FRYER2", (700, 16), (1300, 24), "Donut_DONUT_FRYER2;1"),
        *upgrades("DONUT_JUICER", (300, 5), (650, 14), equipment="juice"),
        *buy_in_turn("Donut_", [
            ("DONUT_PLATE_2", 100, 3), ("DONUT_PLATE_3", 400, 7), ("DONUT_PLATE_4", 550, 12),
            ("DONUT_PLATE_5", 2000, NEVER), ("DONUT_PLATE_6", 3000, NEVER),
        ]),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(500, 3, 2, 11), TeamLevel(700, 5, 4, 19), TeamLevel(1150, 7, 6, 27)],
    coins_per_dish=18,
    seconds_per_dish=(3.5, 2.0),
    patience=(34, 22),
    length=(55, 110),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal
         4 Likes  customers easy    video
         5 Dishes timer     normal  DontThrowAway
         6 Coins  customers easy
         7 Dishes customers hard    +InstantCook video
         8 Coins  timer     easy
         9 Combos customers normal  +EasyCombo
        10 Coins  timer     hard    DontBurn +BurnProofer video
        11 Likes  customers easy
        12 Dishes customers normal  queue
        13 Coins  customers normal  DontLoseOrder video
        14 Dishes timer     easy
        15 Likes  timer     hard    +InstantCook video
        16 Coins  customers easy
        17 Dishes timer     normal
        18 Combos timer     normal  +EasyCombo
        19 Coins  customers normal  DontThrowAway queue
        20 Coins  timer     extreme +DoubleCoins video
        21 Likes  customers easy
        22 Dishes customers normal  DontBurn +BurnProofer
        23 Coins  timer     normal  video
        24 Dishes timer     easy
        25 Combos customers hard    +EasyCombo video
        26 Coins  customers easy
        27 Likes  timer     normal  DontLoseOrder
        28 Coins  timer     hard    DontThrowAway +DoubleCoins video
        29 Dishes customers easy
        30 Dishes timer     extreme DontBurn +InstantCook video
    """,
)

FISH = Restaurant(
    scene="FishRestaurant",
    csv_name="FishRestaurant",
    equipment={"dorado": 1, "juice": 2, "salmon": 4, "soup": 7, "egg": 10, "salad": 14},
    dishes=[
        Dish("DORADA_FISH_ONLY", ["dorado"]),
        Dish("SALMON_FISH_ONLY", ["salmon"]),
        Dish("DORADA_FISH_WITH_EGG", ["dorado", "egg"]),
        Dish("SALMON_FISH_WITH_SALAD", ["salmon", "salad"]),
        Dish("JUICE", ["juice"], side=True),
        Dish("SOUP", ["soup"], side=True),
        Dish("ONLY_EGG", ["egg"], side=True),
        Dish("ONLY_SALAD", ["salad"], side=True),
    ],
    timers={"Fish_Grill": (5, 4.5, 3.5), "Fish_Juicer": (3.5, 3.5, 3), "Fish_Soup": (6, 5, 4)},
    purchases=[
        *upgrades("OVEN", (800, 8), (2000, 21)),
        *upgrades("JUICE_GLASS", (400, 3), (1100, 15), equipment="juice"),
        *upgrades("SOUP_BOWL", (800, 11), (1400, 23), equipment="soup"),
        *buy_in_turn("FishRestaurant_", [
            ("FISH_PLATE_THREE", 550, 5), ("FISH_PLATE_FOUR", 900, 13),
            ("FISH_PLATE_FIVE", 3000, NEVER), ("FISH_PLATE_SIX", 4500, NEVER),
        ]),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(700, 4, 2, 10), TeamLevel(1100, 6, 4, 18), TeamLevel(1300, 9, 6, 26)],
    coins_per_dish=20,
    seconds_per_dish=(2.8, 1.85),
    patience=(32, 21),
    length=(60, 120),
    plan="""
         1 Dishes customers easy
         2 Coins  customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes timer     normal  DontBurn +BurnProofer
         6 Coins  customers hard    +DoubleCoins video
         7 Dishes customers easy
         8 Combos customers normal  +EasyCombo
         9 Likes  timer     normal  video
        10 Coins  timer     easy
        11 Dishes customers normal  DontThrowAway queue
        12 Dishes timer     hard    +InstantCook video
        13 Coins  customers easy
        14 Likes  customers normal
        15 Coins  timer     extreme DontLoseOrder +DoubleCoins video
        16 Dishes timer     easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Likes  customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Coins  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Dishes customers easy
        26 Likes  timer     normal  DontLoseOrder
        27 Coins  customers normal  video
        28 Dishes timer     hard    DontBurn +BurnProofer video
        29 Likes  customers easy
        30 Coins  timer     extreme DontLoseOrder +DoubleCoins video
    """,
)

HOTDOG = Restaurant(
    scene="HotDog",
    csv_name="HotDog",
    equipment={
        "onion": 2, "juice": 3, "cucumbers": 5, "donut": 7, "chocolate": 9,
        "cheese": 12, "vanilla": 15, "coconut": 18, "biscuits": 22,
    },
    dishes=[
        Dish("SimpleHotDog", []),
        Dish("HotDogWithOnion", ["onion"]),
        Dish("HotDogWithCucumbers", ["cucumbers"]),
        Dish("HotDogWithCheese", ["cheese"]),
        Dish("SimpleDonut", ["donut"]),
        Dish("DonutWithChocolate", ["donut", "chocolate"]),
        Dish("DonutWithVanilla", ["donut", "vanilla"]),
        Dish("DonutWithChocolateWithCoconut", ["donut", "chocolate", "coconut"]),
        Dish("DonutWithVanillaWithBiscuits", ["donut", "vanilla", "biscuits"]),
        Dish("OrangeJuice", ["juice"], side=True),
    ],
    timers={"Hotdog_Pan": (4.5, 4, 3), "Hotdog_Juicer": (4, 3.5, 3), "Hotdog_Fryer": (5, 4, 3.5)},
    purchases=[
        *upgrades("HOTDOG_PAN1", (300, 6), (850, 20)),
        *buy("HotDog_", "HOTDOG_PAN2", 350, 4),
        *upgrades("HOTDOG_PAN2", (350, 21), (900, 27), "HotDog_HOTDOG_PAN2;1"),
        *buy("HotDog_", "HOTDOG_PAN3", 750, 19, "HotDog_HOTDOG_PAN2;1"),
        *upgrades("HOTDOG_PAN3", (500, 23), (1050, 29), "HotDog_HOTDOG_PAN3;1"),
        *upgrades("HOTDOG_JUICER", (300, 9), (700, 17), equipment="juice"),
        # The fryer's first upgrade opens its second frying spot.
        *upgrades("HOTDOG_FRYER", (550, 12), (1100, 25), equipment="donut"),
        *buy("HotDog_", "HOTDOG_DONUTPLATE2", 500, 17, equipment="donut"),
        *buy_in_turn("HotDog_", [("HOTDOG_PLATE2", 200, 2), ("HOTDOG_PLATE3", 650, 15)]),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(500, 4, 2, 10), TeamLevel(800, 6, 4, 18), TeamLevel(1200, 9, 6, 26)],
    coins_per_dish=22,
    seconds_per_dish=(3.0, 1.9),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes timer     normal  DontThrowAway
         6 Coins  customers hard    +DoubleCoins video
         7 Dishes customers easy
         8 Combos customers normal  +EasyCombo
         9 Coins  timer     normal  DontBurn +BurnProofer video
        10 Likes  customers easy
        11 Dishes timer     normal  queue
        12 Coins  customers hard    +InstantCook video
        13 Dishes customers easy
        14 Likes  timer     normal
        15 Coins  timer     extreme DontLoseOrder +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Coins  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Likes  customers easy
        26 Dishes timer     normal
        27 Coins  customers normal  DontLoseOrder video
        28 Dishes timer     hard    DontBurn +BurnProofer video
        29 Likes  customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)

BREAKFAST = Restaurant(
    scene="BreakFast",
    csv_name="BreakFast",
    equipment={
        "frappe": 2, "bread": 3, "croissant": 5, "cheese": 7, "eggLettuce": 9, "soySauce": 11,
        "croissantLettuce": 13, "eggSalami": 15, "whiteSauce": 17, "croissantSalami": 20, "mustardSauce": 23,
    },
    dishes=[
        Dish("BREAKFAST_ONLY_EGG", []),
        Dish("BREAKFAST_EGG_WITH_BREAD", ["bread"]),
        Dish("BREAKFAST_EGG_WITH_LETTUCE", ["eggLettuce"]),
        Dish("BREAKFAST_EGG_WITH_SALAMI", ["eggSalami"]),
        Dish("BREAKFAST_SIMPLE_CROISSANT", ["croissant"]),
        Dish("BREAKFAST_CROISSANT_WITH_CHEESE", ["croissant", "cheese"]),
        Dish("BREAKFAST_CROISSANT_WITH_LETTUCE", ["croissant", "croissantLettuce"]),
        Dish("BREAKFAST_CROISSANT_WITH_SALAMI", ["croissant", "croissantSalami"]),
        Dish("BREAKFAST_CROISSANT_WITH_CHEESE_AND_SOY_SAUCE", ["croissant", "cheese", "soySauce"]),
        Dish("BREAKFAST_CROISSANT_WITH_LETTUCE_AND_WHITE_SAUCE", ["croissant", "croissantLettuce", "whiteSauce"]),
        Dish("BREAKFAST_CROISSANT_WITH_SALAMI_AND_MUSTARD_SAUCE", ["croissant", "croissantSalami", "mustardSauce"]),
        Dish("BREAKFAST_FRAPPER", ["frappe"], side=True),
    ],
    timers={"Breakfast_Pan": (4.5, 4, 3), "Breakfast_Oven": (6, 5, 4), "Breakfast_Frappemaker": (4, 3.5, 3)},
    purchases=[
        *upgrades("BREAKFAST_PAN1", (200, 3), (650, 15)),
        *buy("Breakfast_", "BREAKFAST_PAN2", 400, 6),
        *upgrades("BREAKFAST_PAN2", (350, 11), (700, 22), "Breakfast_BREAKFAST_PAN2;1"),
        *upgrades("BREAKFAST_FRAPPER", (250, 4), (550, 13), equipment="frappe"),
        *upgrades("BREAKFAST_OVEN1", (300, 7), (700, 18), equipment="croissant"),
        *buy("Breakfast_", "BREAKFAST_OVEN2", 450, 9, equipment="croissant"),
        *upgrades("BREAKFAST_OVEN2", (450, 16), (800, 25), "Breakfast_BREAKFAST_OVEN2;1", "croissant"),
        *buy("Breakfast_", "BREAKFAST_OVEN3", 600, 14, "Breakfast_BREAKFAST_OVEN2;1", "croissant"),
        *upgrades("BREAKFAST_OVEN3", (600, 22), (900, 28), "Breakfast_BREAKFAST_OVEN3;1", "croissant"),
        *buy_in_turn("Breakfast_", [("BREAKFAST_EGG_PLATE2", 150, 2), ("BREAKFAST_EGG_PLATE3", 500, 12)]),
        *buy("Breakfast_", "BREAKFAST_CROISSANT_PLATE2", 300, 6, equipment="croissant"),
        *buy("Breakfast_", "BREAKFAST_CROISSANT_PLATE3", 600, 19, "Breakfast_BREAKFAST_CROISSANT_PLATE2;1",
             "croissant"),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(600, 4, 2, 11), TeamLevel(900, 6, 4, 21), TeamLevel(1300, 9, 6, 28)],
    coins_per_dish=22,
    seconds_per_dish=(3.0, 1.9),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Dishes customers easy
         2 Coins  customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes customers normal  DontBurn +BurnProofer
         6 Coins  timer     hard    +DoubleCoins video
         7 Dishes customers easy
         8 Combos customers normal  +EasyCombo
         9 Likes  timer     normal  video
        10 Coins  customers easy
        11 Dishes timer     normal  DontThrowAway
        12 Coins  customers hard    +InstantCook video
        13 Dishes customers easy    queue
        14 Likes  customers normal
        15 Coins  timer     extreme DontLoseOrder +DoubleCoins video
        16 Dishes timer     easy
        17 Combos customers normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Coins  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Dishes customers easy
        26 Likes  timer     normal  DontLoseOrder
        27 Coins  customers normal  video
        28 Dishes timer     hard    DontBurn +BurnProofer video
        29 Likes  customers easy
        30 Coins  timer     extreme DontLoseOrder +DoubleCoins video
    """,
)

LUNCH = Restaurant(
    scene="Lunch",
    csv_name="Lunch",
    equipment={
        "juice": 2, "meatball": 3, "spaghetti": 5, "tomatoes": 7, "bacon": 10,
        "spaghettiSauce": 13, "penneSauce": 16, "whiteSauce": 19,
    },
    dishes=[
        Dish("SimplePenne", []),
        Dish("PenneWithMeatBall", ["meatball"]),
        Dish("PenneWithBcon", ["bacon"]),
        Dish("PenneWithRedsauce", ["penneSauce"]),
        Dish("SimpleSpaghetti", ["spaghetti"]),
        Dish("SpaghettiWithTomatoes", ["spaghetti", "tomatoes"]),
        Dish("SpaghettiWithRedsauce", ["spaghetti", "spaghettiSauce"]),
        Dish("SpaghettiWithWhitesauce", ["spaghetti", "whiteSauce"]),
        Dish("OrangeJuice", ["juice"], side=True),
    ],
    timers={"Lunch_Pennepots": (5, 4, 3), "Lunch_Spaghettipots": (5.5, 4.5, 3.5), "Lunch_Juicer": (4.5, 3.5, 3)},
    purchases=[
        *upgrades("LUNCH_PENNE_PAN1", (150, 3), (800, 19)),
        *buy("Lunch_", "LUNCH_PENNE_PAN2", 450, 6),
        *upgrades("LUNCH_PENNE_PAN2", (550, 13), (1100, 23), "Lunch_LUNCH_PENNE_PAN2;1"),
        *upgrades("LUNCH_SPAGETTI_PAN1", (300, 8), (950, 21), equipment="spaghetti"),
        *buy("Lunch_", "LUNCH_SPAGETTI_PAN2", 600, 11, equipment="spaghetti"),
        *upgrades("LUNCH_SPAGETTI_PAN2", (800, 17), (1250, 27), "Lunch_LUNCH_SPAGETTI_PAN2;1", "spaghetti"),
        *upgrades("LUNCH_JUICER", (250, 4), (700, 15), equipment="juice"),
        *buy_in_turn("Lunch_", [("LUNCH_PENNE_PLATE2", 150, 2), ("LUNCH_PENNE_PLATE3", 500, 10)]),
        *buy_in_turn("Lunch_", [("LUNCH_SPAGETTI_PLATE2", 300, 7), ("LUNCH_SPAGETTI_PLATE3", 700, 14)]),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(600, 4, 2, 12), TeamLevel(1000, 6, 4, 20), TeamLevel(1450, 9, 6, 25)],
    coins_per_dish=25,
    seconds_per_dish=(3.2, 2.1),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal
         4 Likes  customers easy    video
         5 Dishes customers normal
         6 Coins  timer     hard    +InstantCook video
         7 Dishes customers easy
         8 Combos customers normal  +EasyCombo
         9 Coins  timer     normal  DontBurn +BurnProofer video
        10 Likes  customers easy
        11 Dishes timer     normal  queue
        12 Coins  customers hard    +DoubleCoins video
        13 Dishes customers easy
        14 Likes  timer     normal  DontThrowAway
        15 Coins  timer     extreme DontLoseOrder +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Likes  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Coins  customers easy
        26 Dishes timer     normal  DontLoseOrder
        27 Likes  customers normal  video
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontLoseOrder +DoubleCoins video
    """,
)

DESSERT = Restaurant(
    scene="Dessert",
    csv_name="Dessert",
    equipment={
        "pinkSauce": 1, "tea": 2, "bananas": 4, "candy": 6, "blackSauce": 8, "chocolateCream": 10,
        "strawberries": 12, "blueSugar": 14, "whiteSauce": 17, "pinkCandies": 19, "kiwi": 21, "brownSugar": 23,
        "blackCandies": 25,
    },
    dishes=[
        Dish("SimplePancakes", []),
        Dish("SimplePancakesWithPinkSauce", ["pinkSauce"]),
        Dish("SimplePancakesWithPinkSauceWithBananas", ["pinkSauce", "bananas"]),
        Dish("SimplePancakesWithBlackSauce", ["blackSauce"]),
        Dish("SimplePancakesWithBlackSauceWithStrawberries", ["blackSauce", "strawberries"]),
        Dish("SimplePancakesWithWhiteSauce", ["whiteSauce"]),
        Dish("SimplePancakesWithWhiteSauceWithKiwi", ["whiteSauce", "kiwi"]),
        Dish("PinkSugarCottonCandyWithChocoletCream", ["candy", "chocolateCream"]),
        Dish("BlueSugarCottonCandyWithPinkCandies", ["blueSugar", "pinkCandies"]),
        Dish("BrownSugarCottonCandyWithBlackCandies", ["brownSugar", "blackCandies"]),
        Dish("Tea", ["tea"], side=True),
        Dish("PinkSugarCottonCandy", ["candy"], side=True),
        Dish("BlueSugarCottonCandy", ["blueSugar"], side=True),
        Dish("BrownSugarCottonCandy", ["brownSugar"], side=True),
    ],
    timers={"Dessert_Pan": (4.5, 3.5, 3), "Dessert_Teapot": (5, 4, 3), "Dessert_Cottoncandymaker": (5, 4, 3)},
    purchases=[
        *upgrades("Dessert_PanCake_Pan1", (150, 4), (600, 21)),
        *buy("Dessert_", "Dessert_PanCake_Pan2", 250, 3),
        *upgrades("Dessert_PanCake_Pan2", (350, 11), (700, 23), "Dessert_Dessert_PanCake_Pan2;1"),
        *buy("Dessert_", "Dessert_PanCake_Pan3", 700, 13, "Dessert_Dessert_PanCake_Pan2;1"),
        *upgrades("Dessert_PanCake_Pan3", (800, 24), (3000, NEVER), "Dessert_Dessert_PanCake_Pan3;1"),
        *upgrades("Dessert_Teapot", (250, 5), (600, 15), equipment="tea"),
        *buy_in_turn("Dessert_", [("Dessert_PanCake_Plate2", 150, 2), ("Dessert_PanCake_Plate3", 550, 12)]),
        *upgrades("Dessert_CandyMaker1", (300, 9), (800, 27), equipment="candy"),
        *buy("Dessert_", "Dessert_CandyMaker2", 650, 16, equipment="candy"),
        *upgrades("Dessert_CandyMaker2", (700, 20), (3200, NEVER), "Dessert_Dessert_CandyMaker2;1", "candy"),
        *buy_in_turn("Dessert_", [("Dessert_Candyholder2", 200, 7), ("Dessert_Candyholder3", 600, 17)]),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(600, 4, 2, 11), TeamLevel(1000, 6, 4, 21), TeamLevel(1400, 9, 6, 28)],
    coins_per_dish=25,
    seconds_per_dish=(3.4, 1.9),
    patience=(34, 22),
    length=(55, 115),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes timer     normal  DontThrowAway
         6 Coins  customers easy
         7 Dishes customers hard    +InstantCook video
         8 Combos customers normal  +EasyCombo
         9 Coins  timer     easy
        10 Likes  timer     hard    DontBurn +BurnProofer video
        11 Coins  customers easy
        12 Dishes customers normal  queue
        13 Coins  timer     normal  DontLoseOrder video
        14 Likes  customers easy
        15 Dishes timer     hard    +InstantCook video
        16 Coins  customers easy
        17 Combos timer     normal  +EasyCombo
        18 Dishes customers normal  DontBurn +BurnProofer
        19 Likes  timer     easy
        20 Coins  timer     extreme +DoubleCoins video
        21 Dishes customers easy
        22 Coins  customers normal  DontThrowAway queue
        23 Likes  timer     normal  video
        24 Dishes timer     easy
        25 Combos customers hard    +EasyCombo video
        26 Coins  customers easy
        27 Likes  timer     normal  DontLoseOrder
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)

SAUSAGES = Restaurant(
    scene="Sausages",
    csv_name="Sausages",
    equipment={
        "juice": 2, "rice": 3, "chicken": 5, "mash": 7, "onion": 9, "asparagus": 12, "potato": 15, "fries": 18,
    },
    dishes=[
        Dish("SimpleSausages", []),
        Dish("SausagesWithRice", ["rice"]),
        Dish("SausagesWithMashedPotato", ["mash"]),
        Dish("SausagesWithAsparagus", ["asparagus"]),
        Dish("SimpleChicken", ["chicken"]),
        Dish("ChickenWithOnion", ["chicken", "onion"]),
        Dish("ChickenWithPotato", ["chicken", "potato"]),
        Dish("ChickenWithFries", ["chicken", "fries"]),
        Dish("JuiceGlass", ["juice"], side=True),
    ],
    timers={"Sausages_SausagesPan": (5, 4, 3), "Sausages_ChickenPan": (6, 4.5, 3.5), "Sausages_Juicer": (5, 4, 3)},
    purchases=[
        *upgrades("Sausages_Pan1", (150, 3), (700, 19)),
        *buy("Sausages_", "Sausages_Pan2", 300, 4),
        *upgrades("Sausages_Pan2", (400, 13), (800, 25), "Sausages_Sausages_Pan2;1"),
        *buy("Sausages_", "Sausages_Pan3", 700, 17, "Sausages_Sausages_Pan2;1"),
        *upgrades("Sausages_Pan3", (850, 24), (3000, NEVER), "Sausages_Sausages_Pan3;1"),
        *upgrades("Sausages_Chicken_Pan1", (250, 7), (750, 22), equipment="chicken"),
        *buy("Sausages_", "Sausages_Chicken_Pan2", 450, 8, equipment="chicken"),
        *upgrades("Sausages_Chicken_Pan2", (550, 16), (850, 28), "Sausages_Sausages_Chicken_Pan2;1", "chicken"),
        *buy("Sausages_", "Sausages_Chicken_Pan3", 850, 23, "Sausages_Sausages_Chicken_Pan2;1", "chicken"),
        *upgrades("Sausages_Chicken_Pan3", (950, 29), (3200, NEVER), "Sausages_Sausages_Chicken_Pan3;1", "chicken"),
        *upgrades("Sausages_Juicer", (300, 5), (750, 15), equipment="juice"),
        *buy_in_turn("Sausages_", [("Sausages_Plate2", 150, 2), ("Sausages_Plate3", 500, 10)]),
        *buy_in_turn("Sausages_", [("Sausages_Chicken_Plate2", 300, 9), ("Sausages_Chicken_Plate3", 650, 17)]),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(650, 4, 2, 12), TeamLevel(1100, 6, 4, 20), TeamLevel(1600, 9, 6, 27)],
    coins_per_dish=28,
    seconds_per_dish=(3.3, 2.0),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes customers normal
         6 Coins  timer     hard    +InstantCook video
         7 Dishes customers easy
         8 Combos customers normal  +EasyCombo
         9 Likes  timer     normal  DontThrowAway
        10 Coins  customers easy
        11 Dishes timer     normal  DontBurn +BurnProofer video
        12 Coins  customers hard    +DoubleCoins video
        13 Dishes customers easy    queue
        14 Likes  timer     easy
        15 Coins  timer     extreme DontLoseOrder +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Likes  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Coins  customers easy
        26 Dishes timer     normal  DontLoseOrder
        27 Likes  customers normal  video
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)

DUCK = Restaurant(
    scene="Duck&Donuts",
    csv_name="Duck&Donuts",
    equipment={
        "orange": 2, "juice": 3, "donut": 5, "chocolate": 7, "broccoli": 9,
        "pink": 12, "cheese": 15, "white": 18,
    },
    dishes=[
        Dish("SimpleDuck", []),
        Dish("DuckWithOrangeSauce", ["orange"]),
        Dish("DuckWithBroccoliSauce", ["broccoli"]),
        Dish("DuckWithCheeseSauce", ["cheese"]),
        Dish("SimpleDonut", ["donut"]),
        Dish("DonutWithChocSauce", ["donut", "chocolate"]),
        Dish("DonutWithPinkSauce", ["donut", "pink"]),
        Dish("DonutWithWhiteSauce", ["donut", "white"]),
        Dish("Juice", ["juice"], side=True),
    ],
    timers={"Duck_DuckPan": (5, 4.5, 3.5), "Duck_Juicer": (4, 3.5, 3), "Duck_DonutFryer": (4.5, 4, 3)},
    purchases=[
        *upgrades("Duck_DuckPan1", (350, 6), (900, 20)),
        *buy("_Duck", "Duck_DuckPan2", 400, 4),
        *upgrades("Duck_DuckPan2", (400, 21), (950, 28), "_DuckDuck_DuckPan2;1"),
        *buy("_Duck", "Duck_DuckPan3", 800, 19, "_DuckDuck_DuckPan2;1"),
        *upgrades("Duck_DuckPan3", (550, 23), (1100, 29), "_DuckDuck_DuckPan3;1"),
        *upgrades("Duck_Juicer", (300, 9), (750, 17), equipment="juice"),
        # The first upgrade of each fryer, and buying the second, each open one more frying spot.
        *upgrades("Duck_DonutFryer1", (500, 8), (1100, 26), equipment="donut"),
        *buy("_Duck", "Duck_DonutFryer2", 700, 13, "_DuckFryerSpot;2", "donut"),
        *upgrades("Duck_DonutFryer2", (750, 18), (1300, NEVER), "_DuckDuck_DonutFryer2;1", "donut"),
        *buy_in_turn("_Duck", [("Duck_DuckPlate2", 250, 2), ("Duck_DuckPlate3", 700, 15)]),
        *buy("_Duck", "Duck_DonutPlate2", 450, 10, equipment="donut"),
        *buy("_Duck", "Duck_DonutPlate3", 800, 24, "_DuckDuck_DonutPlate2;1", "donut"),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(550, 4, 2, 10), TeamLevel(850, 6, 4, 18), TeamLevel(1300, 9, 6, 26)],
    coins_per_dish=24,
    seconds_per_dish=(3.0, 1.9),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes timer     normal  DontThrowAway
         6 Coins  customers easy
         7 Dishes customers hard    +InstantCook video
         8 Combos customers normal  +EasyCombo
         9 Coins  timer     normal  DontBurn +BurnProofer video
        10 Likes  customers easy
        11 Dishes timer     normal  queue
        12 Coins  customers hard    +DoubleCoins video
        13 Dishes customers easy
        14 Likes  timer     normal
        15 Coins  timer     extreme DontLoseOrder +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Likes  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Coins  customers easy
        26 Dishes timer     normal
        27 Likes  customers normal  DontLoseOrder video
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)

RIBS = Restaurant(
    scene="Ribs",
    csv_name="Ribs",
    equipment={
        "onion": 2, "waffle": 3, "banana": 5, "potato": 7, "chocolate": 9, "strawberry": 12, "salad": 15,
        "vanila": 18,
    },
    dishes=[
        Dish("SimpleRibs", []),
        Dish("RibsWithOnion", ["onion"]),
        Dish("RibsWithSalad", ["salad"]),
        Dish("RibsWithPotato", ["potato"]),
        Dish("SimpleWaffle", ["waffle"]),
        Dish("WaffleWithBanana", ["waffle", "banana"]),
        Dish("WaffleWithStrawberries", ["waffle", "strawberry"]),
        Dish("WaffleWithBananaWithChocolate", ["waffle", "banana", "chocolate"]),
        Dish("WaffleWithStrawberriesWithVanila", ["waffle", "strawberry", "vanila"]),
    ],
    timers={"Ribs_RibsGrill": (5, 4, 3.5), "Ribs_Waffle": (4.5, 3.5, 3)},
    purchases=[
        # The oven is one station: its upgrades open its second and third spot.
        *upgrades("Ribs_Oven_Spot2", (250, 3), (900, 17)),
        *buy_in_turn("Ribs_", [("Ribs_Plate2", 150, 2), ("Ribs_Plate3", 500, 14)]),
        *upgrades("Waffle_Maker1", (250, 7), (850, 23), equipment="waffle"),
        *buy("Ribs_", "Waffle_Maker2", 600, 12, equipment="waffle"),
        *upgrades("Waffle_Maker2", (700, 19), (1300, NEVER), "Ribs_Waffle_Maker2;1", "waffle"),
        *buy("Ribs_", "Waffle_Plate2", 200, 5, equipment="waffle"),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(650, 4, 2, 11), TeamLevel(1000, 6, 4, 21), TeamLevel(1500, 9, 6, 27)],
    coins_per_dish=26,
    seconds_per_dish=(3.4, 2.0),
    patience=(34, 22),
    length=(55, 115),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes timer     normal  DontThrowAway
         6 Coins  customers easy
         7 Dishes customers hard    +InstantCook video
         8 Combos customers normal  +EasyCombo
         9 Coins  timer     easy
        10 Likes  timer     hard    DontBurn +BurnProofer video
        11 Coins  customers easy
        12 Dishes customers normal  queue
        13 Coins  timer     normal  DontLoseOrder video
        14 Likes  customers easy
        15 Dishes timer     hard    +InstantCook video
        16 Coins  customers easy
        17 Combos timer     normal  +EasyCombo
        18 Dishes customers normal  DontBurn +BurnProofer
        19 Likes  timer     easy
        20 Coins  timer     extreme +DoubleCoins video
        21 Dishes customers easy
        22 Coins  customers normal  DontThrowAway queue
        23 Likes  timer     normal  video
        24 Dishes timer     easy
        25 Combos customers hard    +EasyCombo video
        26 Coins  customers easy
        27 Likes  timer     normal  DontLoseOrder
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)

FISHBURGER = Restaurant(
    scene="Fish&Burger",
    csv_name="Fish&Burger",
    equipment={
        "rice": 2, "juice": 3, "burger": 5, "salad": 7, "tomatoes": 9,
        "greenBeans": 12, "onions": 15, "cucumber": 19,
    },
    dishes=[
        Dish("SimpleFish", []),
        Dish("FishWithRice", ["rice"]),
        Dish("FishWithSalad", ["salad"]),
        Dish("FishWithGreenBeans", ["greenBeans"]),
        Dish("SimpleBurger", ["burger"]),
        Dish("BurgerWithTomatoes", ["burger", "tomatoes"]),
        Dish("BurgerWithOnions", ["burger", "onions"]),
        Dish("BurgerWithCucumber", ["burger", "cucumber"]),
        Dish("Coffee", ["juice"], side=True),
    ],
    timers={"FishBurger_FishPan": (5, 4, 3.2), "FishBurger_BurgerPan": (4.5, 3.8, 3), "FishBurger_Coffee": (4.5, 3.5, 3)},
    purchases=[
        *upgrades("FishBurger_FishPan_1", (200, 4), (800, 20)),
        *buy("_FishBurger", "FishBurger_FishPan_2", 300, 3),
        *upgrades("FishBurger_FishPan_2", (400, 12), (900, 24), "_FishBurgerFishBurger_FishPan_2;1"),
        *buy("_FishBurger", "FishBurger_FishPan_3", 700, 14, "_FishBurgerFishBurger_FishPan_2;1"),
        *upgrades("FishBurger_FishPan_3", (600, 22), (1100, 28), "_FishBurgerFishBurger_FishPan_3;1"),
        *upgrades("FishBurger_BurgerPan_1", (300, 8), (850, 21), equipment="burger"),
        *buy("_FishBurger", "FishBurger_BurgerPan_2", 450, 7, equipment="burger"),
        *upgrades("FishBurger_BurgerPan_2", (500, 16), (900, 26), "_FishBurgerFishBurger_BurgerPan_2;1", "burger"),
        *buy("_FishBurger", "FishBurger_BurgerPan_3", 800, 18, "_FishBurgerFishBurger_BurgerPan_2;1", "burger"),
        *upgrades("FishBurger_BurgerPan_3", (700, 25), (1000, 29), "_FishBurgerFishBurger_BurgerPan_3;1", "burger"),
        *upgrades("FishBurger_Coffee", (300, 6), (700, 17), equipment="juice"),
        *buy_in_turn("_FishBurger", [("FishBurger_FishPlate_2", 200, 2), ("FishBurger_FishPlate_3", 600, 11)]),
        *buy_in_turn("_FishBurger", [("FishBurger_BurgerPlate_2", 300, 6), ("FishBurger_BurgerPlate_3", 650, 13)]),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(600, 4, 2, 11), TeamLevel(1000, 6, 4, 20), TeamLevel(1150, 9, 6, 28)],
    coins_per_dish=26,
    seconds_per_dish=(3.2, 2.0),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes customers normal
         6 Coins  timer     hard    +InstantCook video
         7 Dishes customers easy    DontThrowAway
         8 Combos customers normal  +EasyCombo
         9 Coins  timer     normal  DontBurn +BurnProofer video
        10 Likes  customers easy
        11 Dishes timer     normal  queue
        12 Coins  customers hard    +DoubleCoins video
        13 Dishes customers easy
        14 Likes  timer     normal  DontLoseOrder
        15 Coins  timer     extreme +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Likes  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Coins  customers easy
        26 Dishes timer     normal  DontLoseOrder
        27 Likes  customers normal  video
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)

FRENCH = Restaurant(
    scene="French",
    csv_name="French",
    equipment={
        "potatoes": 2, "juice": 3, "fish": 5, "salad": 7, "egg": 9,
        "focaccia": 11, "whiteSauce": 14, "oil": 17, "tomatoSauce": 21,
    },
    dishes=[
        Dish("SimpleChicken", []),
        Dish("ChickenWithPotatoes", ["potatoes"]),
        Dish("ChickenWithSalad", ["salad"]),
        Dish("ChickenWithFocaccia", ["focaccia"]),
        Dish("ChickenWithWhiteSauce", ["whiteSauce"]),
        Dish("ChickenWithOil", ["oil"]),
        Dish("ChickenWithTomatoSauce", ["tomatoSauce"]),
        Dish("SimpleFish", ["fish"]),
        Dish("SimpleEgg", ["fish", "egg"]),
        Dish("Juice", ["juice"], side=True),
    ],
    timers={"French_ChickenOven": (5.5, 4.5, 3.5), "French_FishEggPan": (4.5, 3.8, 3), "French_Juice": (4.5, 3.5, 3)},
    purchases=[
        *upgrades("French_ChickenOven_1", (200, 4), (800, 19)),
        *buy("_French", "French_ChickenOven_2", 300, 3),
        *upgrades("French_ChickenOven_2", (400, 12), (900, 23), "_FrenchFrench_ChickenOven_2;1"),
        *buy("_French", "French_ChickenOven_3", 700, 14, "_FrenchFrench_ChickenOven_2;1"),
        *upgrades("French_ChickenOven_3", (600, 21), (1100, 28), "_FrenchFrench_ChickenOven_3;1"),
        *upgrades("French_FishEggPan_1", (300, 8), (850, 20), equipment="fish"),
        *buy("_French", "French_FishEggPan_2", 450, 6, equipment="fish"),
        *upgrades("French_FishEggPan_2", (500, 16), (900, 26), "_FrenchFrench_FishEggPan_2;1", "fish"),
        *upgrades("French_Juice", (300, 5), (700, 17), equipment="juice"),
        *buy_in_turn("_French", [("French_ChickenPlate_2", 200, 2), ("French_ChickenPlate_3", 600, 10)]),
        *buy("_French", "French_FishEggPlate_2", 350, 7, equipment="fish"),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(600, 4, 2, 12), TeamLevel(1000, 6, 4, 20), TeamLevel(1500, 9, 6, 28)],
    coins_per_dish=27,
    seconds_per_dish=(3.3, 2.0),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes customers normal
         6 Coins  timer     hard    +InstantCook video
         7 Likes  customers easy    DontThrowAway
         8 Combos customers normal  +EasyCombo
         9 Dishes timer     normal  DontBurn +BurnProofer video
        10 Coins  customers easy
        11 Dishes timer     normal  queue
        12 Coins  customers hard    +DoubleCoins video
        13 Likes  customers easy
        14 Dishes timer     normal  DontLoseOrder
        15 Coins  timer     extreme +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Likes  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Coins  customers easy
        26 Dishes timer     normal  DontLoseOrder
        27 Likes  customers normal  video
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)


LOBSTER = Restaurant(
    scene="Lobster",
    csv_name="Lobster",
    equipment={
        "tomatoes": 2, "juice": 3, "shrimp": 5, "mushroom": 7, "lemon": 9,
        "broccoli": 12, "cucumber": 16,
    },
    dishes=[
        Dish("SimpleLobster", []),
        Dish("LobsterWithTomatoes", ["tomatoes"]),
        Dish("LobsterWithMushrooms", ["mushroom"]),
        Dish("LobsterWithBroccoli", ["broccoli"]),
        Dish("SimpleShrimp", ["shrimp"]),
        Dish("ShrimpWithLemon", ["shrimp", "lemon"]),
        Dish("ShrimpWithLemonAndCucumber", ["shrimp", "lemon", "cucumber"]),
        Dish("Juice", ["juice"], side=True),
    ],
    timers={"Lobster_LobsterPan": (5.5, 4.4, 3.5), "Lobster_ShrimpPan": (4.5, 3.7, 3), "Lobster_Juice": (4.5, 3.5, 3)},
    purchases=[
        *upgrades("Lobster_LobsterPan_1", (250, 4), (850, 20)),
        *buy("_Lobster", "Lobster_LobsterPan_2", 300, 3),
        *upgrades("Lobster_LobsterPan_2", (450, 12), (950, 24), "_LobsterLobster_LobsterPan_2;1"),
        *buy("_Lobster", "Lobster_LobsterPan_3", 750, 14, "_LobsterLobster_LobsterPan_2;1"),
        *upgrades("Lobster_LobsterPan_3", (650, 22), (1050, 28), "_LobsterLobster_LobsterPan_3;1"),
        *upgrades("Lobster_ShrimpPan_1", (300, 8), (850, 21), equipment="shrimp"),
        *buy("_Lobster", "Lobster_ShrimpPan_2", 450, 7, equipment="shrimp"),
        *upgrades("Lobster_ShrimpPan_2", (500, 16), (950, 26), "_LobsterLobster_ShrimpPan_2;1", "shrimp"),
        *buy("_Lobster", "Lobster_ShrimpPan_3", 800, 18, "_LobsterLobster_ShrimpPan_2;1", "shrimp"),
        *upgrades("Lobster_ShrimpPan_3", (700, 25), (1050, 29), "_LobsterLobster_ShrimpPan_3;1", "shrimp"),
        *upgrades("Lobster_Juice", (300, 6), (700, 17), equipment="juice"),
        *buy_in_turn("_Lobster", [("Lobster_LobsterPlate_2", 200, 2), ("Lobster_LobsterPlate_3", 600, 11)]),
        *buy("_Lobster", "Lobster_ShrimpPlate_2", 300, 6, equipment="shrimp"),
        *buy("_Lobster", "Lobster_ShrimpPlate_3", 650, 13, "_LobsterLobster_ShrimpPlate_2;1", "shrimp"),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(650, 4, 2, 11), TeamLevel(1050, 6, 4, 20), TeamLevel(1400, 9, 6, 28)],
    coins_per_dish=28,
    seconds_per_dish=(3.2, 2.0),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes customers normal
         6 Coins  timer     hard    +InstantCook video
         7 Dishes customers easy    DontThrowAway
         8 Combos customers normal  +EasyCombo
         9 Likes  timer     normal  DontBurn +BurnProofer video
        10 Coins  customers easy
        11 Dishes timer     normal  queue
        12 Coins  customers hard    +DoubleCoins video
        13 Likes  customers easy
        14 Dishes timer     normal  DontLoseOrder
        15 Coins  timer     extreme +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Likes  customers normal  queue
        23 Dishes timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Coins  customers easy
        26 Dishes timer     normal  DontLoseOrder
        27 Likes  customers normal  video
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)


BAKLAVA = Restaurant(
    scene="Baklava",
    csv_name="Baklava",
    equipment={
        "sweetroll": 3, "creme": 6, "icecream": 9, "ice": 12, "purple": 15,
        "strawberry": 18, "banana": 21, "grapes": 24,
    },
    dishes=[
        Dish("CoffeeAndBaklava", []),
        Dish("OnlyBaklava", []),
        Dish("CoffeeAndBaklavaAndBlackSweetRoll", ["sweetroll"]),
        Dish("CoffeeAndBaklavaAndYellowSweetRoll", ["sweetroll"]),
        Dish("CoffeeAndBaklavaAndPinkSweetRoll", ["sweetroll"]),
        Dish("CremeBrulee", ["creme"]),
        Dish("CremeBruleeWithChocolateIceCream", ["creme", "icecream"]),
        Dish("IceFlakesWithGreenSauce", ["ice"]),
        Dish("IceFlakesWithPurpleSauce", ["ice", "purple"]),
        Dish("IceFlakesWithGreenSauceAndStrawberrys", ["ice", "strawberry"]),
        Dish("IceFlakesWithPurpleSauceAndBananas", ["ice", "purple", "banana"]),
        Dish("IceFlakesWithPurpleSauceAndGrapes", ["ice", "purple", "grapes"]),
        Dish("OnlyCoffee", [], side=True),
    ],
    timers={
        "Baklava_BaklavaOven": (6, 5, 4), "Baklava_SweetRollOven": (7, 6, 5), "Baklava_CremeBruleePan": (5, 4.2, 3.5),
        "Baklava_IceMaker": (4.5, 3.8, 3), "Baklava_Coffee": (4, 3.3, 2.7),
    },
    purchases=[
        *upgrades("Baklava_BaklavaOven", (300, 4), (850, 19)),
        *upgrades("Baklava_Coffee", (300, 5), (750, 16)),
        *upgrades("Baklava_SweetRollOven", (400, 8), (950, 22), equipment="sweetroll"),
        *upgrades("Baklava_CremeBruleePan", (400, 10), (950, 24), equipment="creme"),
        *upgrades("Baklava_IceMaker", (450, 14), (1000, 27), equipment="ice"),
        *buy_in_turn("_Baklava", [("Baklava_CombinationPlate_2", 250, 2), ("Baklava_CombinationPlate_3", 650, 7)]),
        *buy("_Baklava", "Baklava_CremeBruleePlate_2", 300, 7, equipment="creme"),
        *buy("_Baklava", "Baklava_CremeBruleePlate_3", 700, 13, "_BaklavaBaklava_CremeBruleePlate_2;1", "creme"),
        *buy("_Baklava", "Baklava_IceCup_2", 350, 13, equipment="ice"),
        *buy("_Baklava", "Baklava_IceCup_3", 750, 17, "_BaklavaBaklava_IceCup_2;1", "ice"),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(650, 4, 2, 13), TeamLevel(1050, 6, 4, 20), TeamLevel(1500, 9, 6, 28)],
    coins_per_dish=28,
    seconds_per_dish=(3.4, 2.1),
    patience=(36, 24),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes customers normal
         6 Coins  timer     hard    +InstantCook video
         7 Dishes customers easy    DontThrowAway
         8 Combos customers normal  +EasyCombo
         9 Coins  timer     normal  DontBurn +BurnProofer video
        10 Likes  customers easy
        11 Dishes timer     normal  queue
        12 Coins  customers hard    +DoubleCoins video
        13 Dishes customers easy
        14 Likes  timer     normal  DontLoseOrder
        15 Coins  timer     extreme +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Likes  timer     normal  DontThrowAway video
        24 Combos customers hard    +EasyCombo video
        25 Coins  customers easy
        26 Dishes timer     normal  DontLoseOrder
        27 Likes  customers normal  video
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)


PIESTEAK = Restaurant(
    scene="Pie&Steak",
    csv_name="Pie&Steak",
    equipment={
        "peas": 2, "juice": 3, "pie": 5, "cheese": 7, "bread": 9, "polenta": 11,
        "tomato": 13, "redPepper": 15, "cake": 17, "asparagus": 20,
    },
    dishes=[
        Dish("SimpleSteak", []),
        Dish("SteakWithGreenPeas", ["peas"]),
        Dish("SteakWithCheese", ["cheese"]),
        Dish("SteakWithTomatoes", ["tomato"]),
        Dish("SimplePie", ["pie"]),
        Dish("PieWithBread", ["pie", "bread"]),
        Dish("SimplePolenta", ["pie", "polenta"]),
        Dish("PolentaWithRedPepper", ["pie", "polenta", "redPepper"]),
        Dish("PolentaWithRedPepperAndAsparagus", ["pie", "polenta", "redPepper", "asparagus"]),
        Dish("Juice", ["juice"], side=True),
        Dish("Cake", ["cake"], side=True),
    ],
    timers={
        "PieSteak_SteakPan": (5, 4, 3.2), "PieSteak_PiePolentaOven": (5.5, 4.5, 3.5),
        "PieSteak_CakeOven": (6.5, 5.5, 4.5), "PieSteak_Juice": (4.5, 3.5, 3),
    },
    purchases=[
        *upgrades("PieSteak_SteakPan_1", (200, 4), (800, 20)),
        *buy("_PieSteak", "PieSteak_SteakPan_2", 300, 3),
        *upgrades("PieSteak_SteakPan_2", (400, 12), (900, 24), "_PieSteakPieSteak_SteakPan_2;1"),
        *buy("_PieSteak", "PieSteak_SteakPan_3", 700, 14, "_PieSteakPieSteak_SteakPan_2;1"),
        *upgrades("PieSteak_SteakPan_3", (600, 22), (1100, 28), "_PieSteakPieSteak_SteakPan_3;1"),
        # Each oven is one station: its upgrades open its second and third place.
        *upgrades("PieSteak_PiePolentaOven", (450, 7), (950, 16), equipment="pie"),
        *upgrades("PieSteak_CakeOven", (600, 19), (1100, 25), equipment="cake"),
        *upgrades("PieSteak_Juice", (300, 6), (700, 17), equipment="juice"),
        *buy_in_turn("_PieSteak", [("PieSteak_SteakPlate_2", 200, 2), ("PieSteak_SteakPlate_3", 600, 11)]),
        *buy_in_turn("_PieSteak", [("PieSteak_PiePolentaPlate_2", 300, 6), ("PieSteak_PiePolentaPlate_3", 650, 13)]),
    ],
    team=[TeamLevel(0, 2, 0, 0), TeamLevel(650, 4, 2, 11), TeamLevel(1050, 6, 4, 20), TeamLevel(1500, 9, 6, 28)],
    coins_per_dish=28,
    seconds_per_dish=(3.3, 2.0),
    patience=(34, 22),
    length=(60, 120),
    plan="""
         1 Coins  customers easy
         2 Dishes customers easy
         3 Coins  timer     normal  video
         4 Likes  customers easy
         5 Dishes customers normal
         6 Coins  timer     hard    +InstantCook video
         7 Dishes customers easy    DontThrowAway
         8 Combos customers normal  +EasyCombo
         9 Coins  timer     normal  DontBurn +BurnProofer video
        10 Likes  customers easy
        11 Dishes timer     normal  queue
        12 Coins  customers hard    +DoubleCoins video
        13 Dishes customers easy
        14 Likes  timer     normal  DontLoseOrder
        15 Coins  timer     extreme +DoubleCoins video
        16 Dishes customers easy
        17 Combos timer     normal  +EasyCombo
        18 Coins  customers normal  DontBurn +BurnProofer video
        19 Likes  timer     easy
        20 Dishes customers hard    +InstantCook video
        21 Coins  timer     easy
        22 Dishes customers normal  queue
        23 Likes  timer     normal  DontThrowAway video
        24 Combos customers normal  +EasyCombo video
        25 Coins  customers easy
        26 Dishes timer     normal  DontLoseOrder
        27 Likes  customers normal  video
        28 Coins  timer     hard    DontBurn +BurnProofer video
        29 Dishes customers easy
        30 Coins  timer     extreme DontThrowAway +DoubleCoins video
    """,
)

RESTAURANTS = [BURGER, DONUT, FISH, HOTDOG, BREAKFAST, LUNCH, DESSERT, SAUSAGES, RIBS, DUCK, FISHBURGER, FRENCH, LOBSTER, PIESTEAK, BAKLAVA]
