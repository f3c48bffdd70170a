#!/usr/bin/env python3
"""Writes the story decks: resources/custom/4001-4010 (the Ember storyline, ember.dk1 ..
ember.d10) and 6001-6024 (the Ombrak storyline, ombrak.dk1 .. ombrak.d24).

Each deck is fought once, in its own chapter, by the duelist and theme of the story bible's
deck table (tools/content/story_bible.md). The deck rules are decks.py's (defined cards, no
Token, fusion monsters only in the Fusion Deck with their materials in the 40, the restricted
list, only Magic and Trap cards the computer plays); strength (decks.py's strength()) rises
deck by deck within each storyline, from a starter-like first deck, fought on the first map,
to the Ombrak storyline's last decks, which are played once the Ember storyline is over.

The files are Windows-1252 text with CR LF line ends, the same on every run (fixed seeds):
    python3 tools/content/make_story_decks.py
"""
import os
import random

from cast import CAST
from decks import CARDS, build_deck, deck_monster, limit, matches, strength, theme_name

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "custom")

SUB = {"Dragon": 1, "Magic User": 2, "Undead": 3, "Warrior": 4, "Animal Warrior": 5, "Bird": 7,
       "Demon": 8, "Angel": 9, "Machine": 15, "Electric": 16, "Water": 17, "Reptile": 12,
       "Fish": 13, "Sea Dragon": 14}
MAIN = {"Earth": 1, "Water": 2, "Fire": 3, "Air": 4, "Light": 5, "Dark": 6}


def sub(name):
    return ("sub", SUB[name])


def main_type(name):
    return ("main", MAIN[name])


# Deck k of each storyline: the duelist (opponent number), the theme and the title's place word.
EMBER = [
    (40, sub("Angel"), "Hall Steps"),
    (41, sub("Magic User"), "Glassworks"),
    (43, sub("Bird"), "Rooftop"),
    (44, main_type("Dark"), "Tallow Gate"),
    (42, sub("Warrior"), "Lock Gate"),
    (43, main_type("Air"), "Plain Truth"),
    (40, main_type("Light"), "Warden's Oath"),
    (41, main_type("Fire"), "Ember Glass"),
    (42, main_type("Water"), "Long Tide"),
    (44, sub("Dragon"), "Tower Stair"),
]

OMBRAK = [
    (73, sub("Warrior"), "Harbour Wall"),
    (72, sub("Magic User"), "Rune Stone"),
    (69, sub("Fish"), "Net and Line"),
    (71, sub("Machine"), "Pump Room"),
    (70, sub("Sea Dragon"), "Ferry"),
    (73, main_type("Earth"), "Foundation"),
    (72, main_type("Light"), "Reading"),
    (69, main_type("Water"), "Dredging"),
    (71, sub("Electric"), "Intake"),
    (70, sub("Water"), "Harbour Mouth"),
    (73, sub("Animal Warrior"), "Night Watch"),
    (69, sub("Reptile"), "Lead Chest"),
    (72, main_type("Dark"), "Warning"),
    (71, sub("Machine"), "Lid and Bolt"),
    (70, sub("Sea Dragon"), "Launch"),
    (73, sub("Warrior"), "Dive Night"),
    (69, sub("Fish"), "Diving Bell"),
    (72, sub("Undead"), "Old Wall"),
    (71, main_type("Fire"), "Failing Pump"),
    (70, sub("Dragon"), "Serpent's Coil"),
    (70, main_type("Water"), "Drowned Lantern"),
    (72, sub("Magic User"), "Seal Rune"),
    (69, sub("Demon"), "Colossus-Called"),
    (71, main_type("Dark"), "Last Piece"),
]

# The strength each deck aims at (mean printed ATK of its monsters): the first at the first
# stage's starter decks, each later one above the one before.
EMBER_TARGETS = [990, 1070, 1150, 1220, 1290, 1360, 1430, 1500, 1570, 1650]
OMBRAK_TARGETS = [1540 + 18 * i for i in range(24)]

# The first deck is fought with a starter deck from the first map: no Sacrifice, no fusion.
FIRST_STAGE_MAX = 1042


def shape(storyline, k):
    """Magic and Trap count, highest monster level, cap on monsters of level 5 and up, fusions."""
    if storyline == 1:
        if k == 1:
            return 8, 4, 0, 0
        if k <= 3:
            return 9, 6, 2, 0
        if k <= 6:
            return 10, 8, 3 + (k - 4), 1
        return 11, 8, 5 + (k - 7), 2
    # Later decks need more monsters of level 5 and up to stay ahead of the one before.
    return 11 + (k > 8) + (k > 16), 8, 6 + k // 3, min(4, 1 + k // 6)


THEMED_MIN = 12


def lift(rng, deck, fusion, theme, target, max_level, high_cap):
    """Raises a deck that build_deck left short of its target: the weakest monster that is no
    fusion material gives way to a stronger one, off the theme where the theme has no stronger
    card, while 12 monsters keep the theme and the cap on high-level monsters holds."""
    keep = {m for f in fusion for m in CARDS[f].materials}
    pool = [c for c in CARDS.values() if deck_monster(c) and c.level <= max_level]
    for _ in range(200):
        if strength(deck) >= target - 10:
            return
        counts = {}
        for n in deck:
            counts[n] = counts.get(n, 0) + 1
        themed = sum(1 for n in deck if CARDS[n].cls == 1 and matches(CARDS[n], theme))
        high = sum(1 for n in deck if CARDS[n].cls == 1 and CARDS[n].level >= 5)
        weakest = sorted((i for i, n in enumerate(deck) if CARDS[n].cls == 1 and n not in keep),
                         key=lambda i: CARDS[deck[i]].atk)
        for i in weakest:
            old = CARDS[deck[i]]
            cands = [c for c in pool if c.atk >= old.atk + 100 and counts.get(c.no, 0) < limit(c)
                     and (c.level < 5 or old.level >= 5 or high < high_cap)
                     and (matches(c, theme) or not matches(old, theme) or themed > THEMED_MIN)]
            if cands:
                c = min(cands, key=lambda c: abs(c.atk - target - 300) + rng.randint(0, 300))
                deck[i] = c.no
                break
        else:
            return


def first_name(opp):
    return CAST[opp][1].split()[0]


def write(number, lines):
    text = "\r\n".join(lines) + "\r\n"
    with open(os.path.join(OUT, "%d.txt" % number), "wb") as f:
        f.write(text.encode("cp1252"))


def make_storyline(storyline, table, targets, base):
    previous = 0
    for k, ((opp, theme, place), target) in enumerate(zip(table, targets), start=1):
        mt, max_level, high_cap, fusions = shape(storyline, k)
        ceiling = FIRST_STAGE_MAX if (storyline, k) == (1, 1) else None
        best = None
        # A deck that cannot pass the one before at its target aims a little higher.
        for bump in (0, 30, 60, 90, 120):
            for attempt in range(40):
                rng = random.Random(base + k * 100 + attempt)
                aim = target + bump
                deck, fusion = build_deck(rng, theme, aim, mt, max_level, high_cap, fusions)
                lift(rng, deck, fusion, theme, aim, max_level, high_cap)
                s = strength(deck)
                if s <= previous or (ceiling and s > ceiling):
                    continue
                if best is None or abs(s - aim) < abs(strength(best[0]) - aim):
                    best = (deck, fusion)
                if abs(s - aim) <= 15:
                    break
            if best is not None:
                break
        assert best is not None, (storyline, k)
        deck, fusion = best
        assert len(deck) == 40 and len(fusion) <= 4, (storyline, k)
        previous = strength(deck)
        title = "// %s's %s %s deck" % (first_name(opp), place, theme_name(theme))
        write(base + k, [title, "//"] + [str(n) for n in deck] + [str(n) for n in fusion])
        print("%d %-40s strength %d" % (base + k, title[3:], previous))


def main():
    make_storyline(1, EMBER, EMBER_TARGETS, 4000)
    make_storyline(2, OMBRAK, OMBRAK_TARGETS, 6000)


if __name__ == "__main__":
    main()
