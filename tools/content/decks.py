"""Opponent decks: 282 files (1000 + 10c + 1..3), each a themed deck built from the card table.

Rules kept here and checked again by tests/world/content_test.cpp:
- defined cards only, no Token, no instant-win piece, no card whose effect is not programmed;
- at most three copies, fewer where the restricted list says so;
- Magic and Trap cards only of the effect codes the computer knows how to play (PLAYED_CODES);
- fusion monsters only in the Fusion Deck, their materials in the 40;
- five distinct Rarity-1 and five distinct Rarity-2 cards in the 40;
- a theme (a Main-Type or Sub-Type) the title names, held by at least 12 monsters of the 40;
- strength: the mean printed ATK of the monsters in the 40 (see strength()), aimed at a band
  per stage that rises stage by stage and never falls from tier 1 to tier 3.
"""
import csv
import glob
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

MAIN_TYPES = {1: "Earth", 2: "Water", 3: "Fire", 4: "Air", 5: "Light", 6: "Dark"}
SUB_TYPES = {1: "Dragon", 2: "Magic User", 3: "Undead", 4: "Warrior", 5: "Animal Warrior",
             6: "Animal", 7: "Bird", 8: "Demon", 9: "Angel", 10: "Insect", 11: "Dinosaur",
             12: "Reptile", 13: "Fish", 14: "Sea Dragon", 15: "Machine", 16: "Electric",
             17: "Water", 18: "Fire", 19: "Rock", 20: "Plant", 21: "Illusionary Beast"}

# Magic and Trap effect codes the computer plays from its hand or zones, and the two fusion
# cards its fusion summons use. A Field Magic card is played whatever its code.
PLAYED_CODES = {
    # removal
    685, 279, 626, 790, 4, 627, 975, 195, 546, 659, 542, 71, 1049, 43, 696, 815, 35, 368, 19,
    325, 20,
    # Life Points and deck search
    1, 700, 561, 48, 115, 770, 433, 145, 144,
    # equips
    9, 10, 118, 858, 362, 608, 148, 110, 88, 586, 587, 588, 589, 590, 89, 585, 96, 625, 299,
    200, 684, 699, 692, 935, 1047, 183, 573, 13, 17, 545, 1312,
    # set cards and burn
    861, 1134, 2, 794, 1022, 695, 856, 644, 690, 689, 686, 443, 205, 38, 152, 37, 1045, 1052,
    727, 640,
    # forced discard
    124, 244, 90, 95, 174, 694, 1050,
    # continuous
    28, 976, 260, 442, 560, 646, 658, 812, 1055, 977, 974, 1254,
    # control and choice
    93, 300, 606, 429, 717, 718, 719, 720, 1313,
    # other cards and the swap summon
    479, 1074, 329, 481, 728, 942, 70, 77, 1070, 6, 548, 541, 697, 1547, 761,
    # revive and equip
    266, 980, 981, 1315,
    # draw and deck
    457, 936, 3, 46, 1043, 80, 7, 691, 1546, 123, 647, 1046, 984, 628,
    # fusion
    5, 1017,
}

# The codes the decks actually use: cards that work on their own, without a named partner.
DECK_CODES = {
    279, 4, 546, 659, 71, 696, 35, 368, 19, 325, 20, 1, 700, 561, 115, 433,
    88, 586, 587, 89, 585, 96, 299, 200, 684, 699, 935, 1047, 183, 573, 13,
    2, 794, 1022, 695, 644, 690, 689, 443, 205, 38, 37, 124, 244, 90, 95, 174,
    28, 976, 260, 812, 1055, 93, 300, 70, 77, 6, 548, 457, 936, 3, 46, 80, 7, 123,
}

TOKEN_CODES = {42, 480, 552, 553, 648, 665, 731, 1274, 1275}
NOT_SUMMONABLE = {383, 865, 866, 880}


def _int(text, default=0):
    return int(text) if text not in ("", None) else default


class Card:
    def __init__(self, row):
        self.no = int(row["card"])
        self.name = row["Name"]
        self.cls = _int(row["Class"], 1)
        self.sub_kind = _int(row["SubKind"])
        self.main = _int(row["MainType"])
        self.sub = _int(row["SubType"])
        self.level = _int(row["Level"])
        self.atk = _int(row["Attack"])
        self.dfn = _int(row["Defense"])
        self.code = _int(row["EffectCode"])
        self.rarity = _int(row["Rarity"], 1)
        self.materials = [_int(row["Material%d" % i]) for i in range(1, _int(row["MaterialCount"]) + 1)]


def load_cards():
    cards = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "resources", "cards", "*.tsv"))):
        with open(path, encoding="cp1252", newline="") as f:
            for row in csv.DictReader(f, delimiter="\t"):
                c = Card(row)
                cards[c.no] = c
    return cards


def load_limits():
    limits = {}
    with open(os.path.join(ROOT, "resources", "custom", "300.txt"), "rb") as f:
        for line in f.read().decode("cp1252").splitlines()[1:]:
            parts = line.replace("\0", "").split(",")
            if len(parts) == 2 and parts[0].strip():
                limits[int(parts[0])] = int(parts[1])
    return limits


CARDS = load_cards()
LIMITS = load_limits()


def load_text_codes():
    """The effect codes whose rules text has a template; any other code shows the text that
    says its effect is not programmed."""
    codes = set()
    for name in ("effect_texts_0001_0800.txt", "effect_texts_0801_1568.txt"):
        with open(os.path.join(ROOT, "resources", "texts", name), encoding="utf-8") as f:
            for line in f:
                head, colon, _ = line.partition(":")
                if line.startswith("#") or not colon:
                    continue
                for code in head.split(","):
                    if code.strip().isdigit():
                        codes.add(int(code))
    return codes


TEXT_CODES = load_text_codes()


def programmed(c):
    """The card's rules text, as the game builds it, is not the not-programmed text."""
    return c.code <= 0 or c.code in TEXT_CODES


def is_token(c):
    return c.no in (1087, 1088) or c.code in TOKEN_CODES


def usable(c):
    return (c.rarity in (1, 2) and not is_token(c) and programmed(c) and not 7 <= c.no <= 11
            and c.name != "")


def deck_monster(c):
    return (c.cls == 1 and c.sub_kind in (0, 1) and usable(c) and c.code not in NOT_SUMMONABLE
            and 1 <= c.level <= 8)


def limit(c):
    return min(3, LIMITS.get(c.no, 3))


def matches(c, theme):
    kind, value = theme
    return c.main == value if kind == "main" else c.sub == value


def theme_name(theme):
    kind, value = theme
    return MAIN_TYPES[value] if kind == "main" else SUB_TYPES[value]


def strength(deck):
    """The mean printed ATK of the monsters of the 40, rounded down."""
    atks = [CARDS[n].atk for n in deck if CARDS[n].cls == 1]
    return sum(atks) // len(atks) if atks else 0


MAGIC_TRAPS = sorted(n for n, c in CARDS.items()
                     if c.cls in (2, 3) and usable(c) and c.code in DECK_CODES)
FIELD_MAGIC = sorted(n for n, c in CARDS.items() if c.cls == 2 and c.sub_kind == 11 and usable(c))
FUSION_MAGIC = 41


def fusions_for(theme, max_level):
    found = []
    for n, c in sorted(CARDS.items()):
        if c.sub_kind not in (2, 12) or not usable(c) or not matches(c, theme):
            continue
        if c.code in (414, 415, 416, 417, 1006, 1007, 1365, 1366) or not c.materials:
            continue
        mats = c.materials
        if all(m > 0 and m in CARDS and deck_monster(CARDS[m]) and CARDS[m].level <= max_level
               for m in mats) and all(mats.count(m) <= limit(CARDS[m]) for m in mats):
            found.append(n)
    return found


def build_deck(rng, theme, target, mt_count, max_level, high_cap, fusion_count, rare_min=5):
    """One deck near the target strength: (title-free) main deck and Fusion Deck."""
    counts = {}
    deck = []

    def add(n):
        if counts.get(n, 0) >= limit(CARDS[n]):
            return False
        counts[n] = counts.get(n, 0) + 1
        deck.append(n)
        return True

    fusion = []
    for f in fusions_for(theme, max_level)[:fusion_count]:
        need = {}
        for m in CARDS[f].materials:
            need[m] = need.get(m, 0) + 1
        if all(counts.get(m, 0) + k <= limit(CARDS[m]) for m, k in need.items()):
            for m, k in need.items():
                for _ in range(k):
                    add(m)
            fusion.append(f)
    mts = []
    if fusion:
        add(FUSION_MAGIC)
        mts.append(FUSION_MAGIC)
    pool_mt = MAGIC_TRAPS[:]
    rng.shuffle(pool_mt)
    field = [n for n in FIELD_MAGIC]
    rng.shuffle(field)
    if field and rng.random() < 0.4:
        add(field[0])
        mts.append(field[0])
    for n in pool_mt:
        if len(mts) >= mt_count:
            break
        copies = 2 if rng.random() < 0.25 else 1
        for _ in range(copies):
            if len(mts) < mt_count and add(n):
                mts.append(n)

    monsters_needed = 40 - len(deck)
    pool = [c for c in CARDS.values() if deck_monster(c) and c.level <= max_level]
    themed = [c for c in pool if matches(c, theme)]
    others = [c for c in pool if not matches(c, theme)]

    def pick(cands, n_wanted, aim):
        # Cards near the aimed ATK first, with a little chance so no two decks are the same.
        ranked = sorted(cands, key=lambda c: abs(c.atk - aim) + rng.randint(0, 350))
        got = 0
        high = sum(1 for x in deck if CARDS[x].cls == 1 and CARDS[x].level >= 5)
        for c in ranked:
            if got >= n_wanted:
                break
            if c.level >= 5 and high >= high_cap:
                continue
            copies = 1 + (rng.random() < 0.3)
            for _ in range(copies):
                if got < n_wanted and add(c.no):
                    got += 1
                    if c.level >= 5:
                        high += 1
        return got

    themed_wanted = min(16, monsters_needed)
    pick(themed, themed_wanted, target)
    pick(others, 40 - len(deck), target)
    # Nudge toward the band: swap the weakest or strongest monster for one on the other side.
    for _ in range(200):
        s = strength(deck)
        if abs(s - target) <= 30:
            break
        mons = [i for i, n in enumerate(deck) if CARDS[n].cls == 1 and n not in
                [m for f in fusion for m in CARDS[f].materials]]
        if s < target:
            i = min(mons, key=lambda i: CARDS[deck[i]].atk)
            better = [c for c in pool if c.atk > CARDS[deck[i]].atk + 100 and
                      matches(c, theme) == matches(CARDS[deck[i]], theme) and
                      counts.get(c.no, 0) < limit(c) and (c.level < 5 or CARDS[deck[i]].level >= 5)]
        else:
            i = max(mons, key=lambda i: CARDS[deck[i]].atk)
            better = [c for c in pool if c.atk < CARDS[deck[i]].atk - 100 and
                      matches(c, theme) == matches(CARDS[deck[i]], theme) and
                      counts.get(c.no, 0) < limit(c) and (c.level < 5 or CARDS[deck[i]].level >= 5)]
        if not better:
            break
        c = min(better, key=lambda c: abs(c.atk - target) + rng.randint(0, 200))
        old = deck[i]
        counts[old] -= 1
        counts[c.no] = counts.get(c.no, 0) + 1
        deck[i] = c.no
    fix_rarity(rng, deck, counts, pool, theme, rare_min,
               {m for f in fusion for m in CARDS[f].materials})
    return deck, fusion


def fix_rarity(rng, deck, counts, pool, theme, rare_min, keep):
    """Makes sure the 40 hold enough distinct common and rare cards for the reward draw."""
    for rarity, wanted in ((1, 5), (2, rare_min)):
        for _ in range(60):
            distinct = {n for n in deck if CARDS[n].rarity == rarity}
            if len(distinct) >= wanted:
                break
            # Replace a duplicated monster of the other rarity by a new card of this rarity.
            dupes = [i for i, n in enumerate(deck) if CARDS[n].cls == 1 and n not in keep and
                     counts[n] > 1 and CARDS[n].rarity != rarity]
            if not dupes:
                dupes = [i for i, n in enumerate(deck) if CARDS[n].cls == 1 and n not in keep and
                         CARDS[n].rarity != rarity and
                         len({m for m in deck if CARDS[m].rarity == CARDS[n].rarity}) > 6]
            if not dupes:
                break
            i = rng.choice(dupes)
            old = CARDS[deck[i]]
            cands = [c for c in pool if c.rarity == rarity and c.no not in distinct and
                     counts.get(c.no, 0) < limit(c) and (c.level >= 5) == (old.level >= 5) and
                     matches(c, theme) == matches(old, theme)]
            if not cands:
                cands = [c for c in pool if c.rarity == rarity and c.no not in distinct and
                         counts.get(c.no, 0) < limit(c) and c.level <= 4]
            c = min(cands, key=lambda c: abs(c.atk - old.atk) + rng.randint(0, 100))
            counts[old.no] -= 1
            counts[c.no] = counts.get(c.no, 0) + 1
            deck[i] = c.no
