"""The duelists of Harrowmere: who they are, where they stand, what they play and how they talk.

One row per opponent 1-91: keyword, name, temper, theme, and a line of their own. The temper
is how the duelist's lines in lines.py are written; the decks are in decks.py. Keywords and
names follow src/world/duelists.cpp.

The story the dialogue keeps to: Harrowmere, the City of the Nine Lanterns. Corvin Ashe (26)
signed the ledger the same day as the player and wants to be Lantern Champion first; Selka
Vane (27) was Aurex Morvane's apprentice and left him when she saw what he meant to do with
the Lanterns; Morvane (28) would let the Ninth Lantern go dark so the city sees by his light
alone, and beating him relights it. The first storyline's duelists (40-44) remember the night
the Lantern Thieves nearly put out the Ninth Lantern (Royce Ambery was one of the thieves);
the second storyline's (69-73) the dive under the harbour to raise the Drowned Lantern.
"""

# Where each opponent stands (stage bands for the decks; see decks.py).
STAGES = {1: [1, 2, 5, 24], 2: [8, 11, 7, 23], 3: [6, 15, 21, 4, 22],
          4: [16, 9, 10, 14, 12, 13], 5: [17, 3, 18, 19, 20], 6: [27, 26, 28]}
SECRET = [29, 30, 25, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 46, 62, 63, 64, 65, 68]
MEMORIAL_FIRST = [40, 41, 42, 43, 44]   # met in the first storyline
MEMORIAL_SECOND = [69, 70, 71, 72, 73]  # met in the second storyline
STAGE_A = list(range(47, 59)) + list(range(75, 82))
STAGE_B = [59, 60, 61, 66, 67, 74] + list(range(82, 92))

S, M = "sub", "main"

# keyword, name, voice, theme, own line (said in the first greeting)
CAST = {
    1: ("TAMSIN", "Tamsin Vore", "bright", (S, 4), "I sweep the steps of the Lantern Hall every morning, so I see every new duelist come in."),
    2: ("OSWIN", "Oswin Tallow", "merchant", (S, 6), "Candles, wicks and cards: my stall by the Tallow Gate sells all three."),
    3: ("RHEA", "Rhea Lindgard", "noble", (S, 9), "The Lindgards have kept the Fifth Lantern for six generations."),
    4: ("GARRICK", "Garrick Holm", "gruff", (S, 19), "I cut the stone for the new sea wall. Hard work makes hard decks."),
    5: ("SELLA", "Sella Marrow", "shy", (S, 20), "I grow herbs on the roof of the old mill... and plant cards too."),
    6: ("BRAM", "Bram Ostler", "veteran", (S, 5), "Forty years I've kept the stables at the East Road inn."),
    7: ("IVO", "Ivo Kestrel", "merchant", (S, 7), "I carry letters and cards between the river towns. Fast wings, fair prices."),
    8: ("NELL", "Nell Brackwater", "gruff", (S, 13), "I net eels at the Brackwater locks, and I don't lose to landlubbers."),
    9: ("DACE", "Dace Penhallow", "scholar", (S, 2), "I catalogue the Hall library. Every card has a story, and I have read most of them."),
    10: ("WREN", "Wren Callis", "bright", (S, 7), "I keep the pigeons on the clock tower. They always know when a duel is on!"),
    11: ("OTTO", "Otto Fairweather", "merchant", (S, 15), "Clocks mended, music boxes tuned, and machine cards bought and sold."),
    12: ("PHILIPPA", "Philippa Crane", "noble", (M, 4), "My family's ships bring the wind to Harrowmere's sails."),
    13: ("HARLAN", "Harlan Quist", "joker", (S, 10), "Beetles, moths and crickets: the little folk win by numbers, you know."),
    14: ("JUNO", "Juno Ashgrove", "merchant", (S, 20), "Ashgrove Nursery: seeds, saplings, and the finest plant cards east of the river."),
    15: ("TOBIAH", "Tobiah Reed", "shy", (S, 17), "I play the reed pipes by the fountain. Water cards sound best, I think."),
    16: ("LISBET", "Lisbet Orme", "scholar", (S, 3), "I restore the grave markers in the Old Yard. The restless dead and I get along."),
    17: ("FENWICK", "Fenwick Dray", "gruff", (S, 4), "Captain of the Lantern Watch. Order on the streets, order on the field."),
    18: ("MAELIS", "Maelis Cord", "mystic", (S, 2), "The threads of the city cross at this corner. I only follow them."),
    19: ("CASS", "Cass Varden", "merchant", (S, 1), "I deal in old and rare cards. Dragons, mostly. They hold their value."),
    20: ("EDDA", "Edda Morrow", "fierce", (S, 8), "They call me the Widow of Gallows Lane. I never lose twice to the same duelist."),
    21: ("PIERS", "Piers Hollin", "joker", (S, 15), "I build clockwork toys that walk, bow and, now and then, duel."),
    22: ("YSOLDE", "Ysolde Marsh", "mystic", (M, 2), "The marsh lights talk to me on still nights. Tonight they spoke of you."),
    23: ("ANSELM", "Anselm Grey", "merchant", (S, 19), "I sell building stone by the cartload, and stone cards by the piece."),
    24: ("KIT", "Kit Somerby", "bright", (S, 6), "I'm the youngest duelist on the ledger, but my beasts are fierce!"),
    25: ("BRYNN", "Brynn Tolliver", "noble", (M, 5), "The Tolliver vaults hold more rare cards than the whole market put together."),
    26: ("CORVIN", "Corvin Ashe", "rival_corvin", (S, 4), ""),
    27: ("SELKA", "Selka Vane", "rival_selka", (S, 2), ""),
    28: ("MORVANE", "Aurex Morvane", "morvane", (M, 6), ""),
    29: ("HADRIAN", "Hadrian Lusk", "veteran", (S, 1), "I was Lantern Champion before the Hall had a roof."),
    30: ("ORLA", "Orla Venn", "mystic", (S, 3), "I keep the crypt under the Hall. Few find the stair down here."),
    31: ("SILAS", "Silas Thorne", "fierce", (M, 6), "I waited for the champion who beat Morvane. That's you, I hear."),
    32: ("MIREILLE", "Mireille Dusk", "noble", (S, 9), "I sing at the evening service of the Lantern chapel."),
    33: ("CIPHER9", "Cipher-9", "machine", (S, 15), "Unit Cipher-9, built by the clockmakers' guild to test champions."),
    34: ("GRENNA", "Grenna Holt", "merchant", (S, 11), "Old bones from the cliffs: I dig them, I sell them, I duel with them."),
    35: ("ULRIC", "Ulric Stave", "gruff", (S, 5), "I fought in the border wars. Now I fight on the table."),
    36: ("VASHA", "Vasha Keel", "fierce", (S, 14), "I sail the night ferry. The sea serpents follow my wake."),
    37: ("TOR", "Tor Blackwood", "veteran", (S, 6), "A woodsman knows patience. My beasts know the rest."),
    38: ("LYLE", "Lyle Penrose", "joker", (S, 16), "Sparks! Crackles! Lightning in a bottle! Sorry, I'm always like this."),
    39: ("NADIA", "Nadia Quell", "scholar", (S, 2), "I taught half the spellcasters of this city how to hold their cards."),
    40: ("ALDRIC", "Aldric Fenn", "memorial_first", (S, 9), "I was warden of the Hall when the Lantern Thieves came."),
    41: ("MARTA", "Marta Gilde", "memorial_first", (S, 2), "I mended the Ninth Lantern's glass with my own hands."),
    42: ("HOLLIS", "Hollis Wyeth", "memorial_first", (S, 4), "I carried the Ninth Lantern through the flood, on the night it nearly went out."),
    43: ("ESTER", "Ester Lowe", "memorial_first", (S, 7), "My birds carried the warning across the roofs that night."),
    44: ("ROYCE", "Royce Ambery", "memorial_first", (S, 1), "I was one of the Lantern Thieves, once. I have paid for it since."),
    45: ("IDRIS", "Idris Moor", "mystic", (M, 4), "You feel my cards before you see them, like a draught under a door."),
    46: ("SABINE", "Sabine Rook", "fierce", (S, 7), "Rook by name, rook by nature. I take what's left unguarded."),
    47: ("TEODOR", "Teodor Vale", "veteran", (S, 4), "I train the young Watch recruits in the yard behind the barracks."),
    48: ("AGNES", "Agnes Pell", "shy", (S, 10), "I keep bees on the chapel roof... they hum when they like someone."),
    49: ("COLM", "Colm Ridley", "gruff", (S, 12), "Snake-catcher. The marsh pays well, if you keep your fingers."),
    50: ("BEATRIX", "Beatrix Hale", "merchant", (S, 9), "Hale's Curios: blessed cards, lucky charms, and a fair trade for anything."),
    51: ("EMRYS", "Emrys Cole", "scholar", (M, 3), "I study the old furnaces. Fire is patient, whatever they say."),
    52: ("FAY", "Fay Winslow", "bright", (S, 7), "I race kites on the Windward Hill. Birds are just kites with opinions!"),
    53: ("GIDEON", "Gideon Sark", "fierce", (S, 8), "My fiends do not bargain, and neither do I."),
    54: ("HESTER", "Hester Dune", "veteran", (S, 19), "I built half the chimneys in the Old Quarter. Stone remembers."),
    55: ("ILYA", "Ilya Brandt", "noble", (M, 3), "The Brandt foundry lit the city's first iron lantern."),
    56: ("JORIN", "Jorin Mace", "gruff", (S, 4), "I guard the grain barges. Nobody gets past me. Nobody."),
    57: ("KATYA", "Katya Ferro", "merchant", (S, 15), "Ferro's Ironworks trades in gears, rivets and machine cards."),
    58: ("LEOPOLD", "Leopold Ash", "noble", (S, 1), "An Ash of the Ash House. My dragons were hatched before you were born."),
    59: ("MIRA", "Mira Solenne", "mystic", (M, 5), "The Lanterns are not only lights. They are promises."),
    60: ("NICO", "Nico Farrow", "joker", (S, 6), "Every beast in my deck has a name. Most of them are named Nico."),
    61: ("ODILE", "Odile Vance", "noble", (S, 9), "I sit on the Lantern Council. I am told I should be gracious. We shall see."),
    62: ("QUENTIN", "Quentin Roe", "scholar", (S, 14), "I chart the deep water off the headland. The sea serpents are real, I assure you."),
    63: ("ROSALIND", "Rosalind Kerr", "fierce", (S, 1), "Kerr of the Red Cliffs. I tamed my first dragon card at nine."),
    64: ("STELLAN", "Stellan Grieve", "veteran", (S, 3), "Gravedigger, forty years. The dead are quieter company than the living."),
    65: ("THESSALY", "Thessaly Moon", "mystic", (M, 5), "I read the moon over the harbour. It told me you would come down this stair."),
    66: ("ULLA", "Ulla Brenner", "gruff", (M, 3), "Brewer. Fire under the kettle, fire in the deck."),
    67: ("VIGGO", "Viggo Strand", "veteran", (S, 13), "Fisherman. Sixty winters on the water."),
    68: ("WYSTAN", "Wystan Ore", "machine", (S, 16), "I am the voice of the Harbour Engine. I duel when the tide is out."),
    69: ("XANDER", "Xander Pike", "memorial_second", (S, 13), "I steered the diving bell down to the Drowned Lantern."),
    70: ("YARA", "Yara Hollow", "memorial_second", (S, 14), "The sea serpent that guarded the Drowned Lantern let me pass. It remembered my mother."),
    71: ("ZEKE", "Zeke Marlowe", "memorial_second", (S, 15), "I built the pumps that kept the diving bell dry."),
    72: ("ADA", "Ada Corwen", "memorial_second", (S, 2), "I read the runes on the Drowned Lantern, the ones nobody else could."),
    73: ("BASTIAN", "Bastian Loy", "memorial_second", (S, 4), "I held the harbour gate while the rest of you went down."),
    74: ("CELIA", "Celia Dorne", "shy", (S, 20), "I press flowers between the pages of old card catalogues..."),
    75: ("DORIAN", "Dorian Flint", "fierce", (M, 3), "Flint strikes, sparks fly. That's all there is to it."),
    76: ("ELARA", "Elara Quince", "bright", (S, 5), "I'm training to join the Lantern Watch! Well, the junior Watch."),
    77: ("FELIX", "Felix Tamber", "merchant", (S, 8), "Tamber's Pawn: everything has a price, even a fiend."),
    78: ("GWEN", "Gwen Aldous", "scholar", (M, 1), "I survey the city's foundations. Everything here stands on earth, in the end."),
    79: ("HUGO", "Hugo Brisk", "joker", (S, 12), "Snakes, lizards, and one very grumpy tortoise. That's my deck. And my house."),
    80: ("IRIS", "Iris Calder", "mystic", (M, 4), "The wind over Stage A carries voices. Yours is new."),
    81: ("JONAH", "Jonah Wick", "veteran", (S, 17), "Lamplighter. I've lit every lantern on the river road for thirty years."),
    82: ("KESTRA", "Kestra Vey", "fierce", (S, 7), "Falconer to the Council. My birds strike first."),
    83: ("LINUS", "Linus Hart", "shy", (S, 9), "I'm a novice at the chapel... please don't tell the sisters I duel."),
    84: ("MAREN", "Maren Osk", "gruff", (M, 2), "Harbour pilot. I bring the big ships in through the fog."),
    85: ("NESTOR", "Nestor Gale", "merchant", (S, 16), "Gale's Lamps: oil, gas, and the new electric kind. Cards too."),
    86: ("OPAL", "Opal Reyes", "bright", (S, 10), "I collect beetles! Real ones and card ones. Mostly card ones."),
    87: ("PERCIVAL", "Percival Dunn", "noble", (S, 4), "Sir Percival Dunn, knight of the Lantern Order, at your service. Briefly."),
    88: ("QUILLA", "Quilla Stone", "scholar", (S, 19), "I carve the names on the ledger stones of the Hall."),
    89: ("RUFUS", "Rufus Trent", "joker", (S, 3), "I run the ghost tours. Some of the ghosts are even real!"),
    90: ("SASKIA", "Saskia Lind", "fierce", (M, 4), "Stage B's champion three summers running. Make it four."),
    91: ("TIBERIUS", "Tiberius Kane", "veteran", (S, 1), "I was the first duelist ever written in the ledger. Number one."),
}

# Duelists who trade (five wanted cards, five offered) and the one who asks to trade with
# nothing to trade.
TRADERS = [2, 7, 11, 14, 19, 23, 34, 50, 57, 77, 85]
EMPTY_TRADER = 9


def stage_of(opponent):
    for s, ops in STAGES.items():
        if opponent in ops:
            return s
    return 7
