"""The court's people: the actor ids of the judge, his counsellor, the court jailers and the litigants."""

JUDGE = 7001
COUNSELLOR = 7002
COURT_JAILER = 7003

# Litigants, by the part that they play.
KEEPER = 7101      # a clerk or a keeper, in a blue gown
FARMER = 7102      # in straw and brown
MERCHANT = 7103    # in silk, round
WIDOW = 7104       # in white, a woman
SCHOLAR = 7105     # in grey, with a cap
BOATMAN = 7106     # in indigo, barefoot
BUTCHER = 7107     # in red, stout
MONK = 7108        # in saffron
GIRL = 7109        # in pink
ELDER = 7110       # white-bearded
GHOST = 7111       # pale and blue, for the night court
SPIRIT = 7112      # a fox spirit, red-haired, for the night court
