#!/usr/bin/env python3
"""Writes the duelists' dialogue files (resources/custom/101-191, 197-199) and their opponent
decks (resources/custom/1011-1993) from cast.py, lines.py and decks.py.

The files are Windows-1252 text with CR LF line ends. Run from anywhere:
    python3 tools/content/make_content.py
The output is the same on every run (a fixed seed per deck).
"""
import os
import random

from cast import (CAST, EMPTY_TRADER, MEMORIAL_FIRST, MEMORIAL_SECOND, SECRET, STAGE_A, STAGE_B,
                  STAGES, TRADERS, stage_of)
from decks import CARDS, build_deck, strength, theme_name
from lines import (AFTER_LOSS, AFTER_OFFER, BEATEN, CHALLENGE, DECLINE, FAMOUS, LAST_WORD,
                   MEMORIAL, MEMORIAL_AGAIN, MEMORIAL_ASK, MEMORIAL_DECLINE, MEMORIAL_GIFT,
                   NO_TRADE, PASS_WORD, SINCE, STILL_BEATEN, WON)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "custom")

# The reference words, told by the duelist who gives them (see ReferenceWords()).
REFERENCE_WORDS = {
    1: "amber4", 2: "brisk9", 3: "cobalt", 4: "dunmar", 5: "ember7", 6: "fjord3", 7: "gleam5",
    8: "harrow", 9: "ivory1", 10: "jasper", 11: "kettle", 12: "lumen8", 13: "mossy6",
    14: "nettle", 15: "onyx42", 16: "pyre11", 17: "quartz", 18: "rune77", 19: "sable",
    20: "thorn2", 21: "umbra9", 22: "vesper", 23: "willow", 24: "xylem3", 25: "yarrow",
    29: "zephr5", 30: "crypt0", 31: "gale88", 32: "lark61",
}

# Deck strength bands (mean monster ATK) by stage, tier 1; tiers add 100 each.
BANDS = {1: 1050, 2: 1200, 3: 1350, 4: 1470, 5: 1590, 7: 1690}
MT_COUNT = {1: 8, 2: 9, 3: 10, 4: 11, 5: 12, 6: 13, 7: 12}
MAX_LEVEL = {1: 4, 2: 6, 3: 6, 4: 8, 5: 8, 6: 8, 7: 8}
HIGH_CAP = {1: 0, 2: 2, 3: 3, 4: 5, 5: 7, 6: 9, 7: 9}

DECK_TITLES = {
    1: ["Starter", "Street", "Hall"], 2: ["Market", "Gate", "Crossroads"],
    3: ["Old Quarter", "Riverside", "Lamplit"], 4: ["Council", "Harbour", "Watchtower"],
    5: ["High Street", "Cathedral", "Champion's"], 6: ["Final", "Lantern", "Last Light"],
    7: ["Hidden", "Night", "Legend"],
}


def first_name(name):
    return name.split()[0]


def rival_sets(c):
    """The rivals, the last duelist and their second appearances: written out in full."""
    if c == 26:
        return {
            "greetA": ["Corvin Ashe. We signed the ledger on the same day, remember?",
                       "I said I'd be Lantern Champion before you. Let's settle it. Now!",
                       "(automatic duel)", "", ""],
            "greetB": ["You again. Every time I turn a corner, there you are.",
                       "My warriors have trained for this. No talking. Cards!",
                       "(automatic duel)", "", ""],
            "greetC": ["Fifteen times... I stopped counting after fifteen.",
                       "But a rival doesn't quit. Draw!", "(automatic duel)", "", ""],
            "lose": ["Ha! Who's champion now?", "Remember this day. I will.", "", "", ""],
            "winA": ["Tch. Lucky.", "Don't think this is over. Morvane's waiting at the end of the road, and I'll get there first.",
                     "", "", ""],
            "winB": ["Over ten losses to you. Over ten!", "Fine. You're good. But I'm getting better faster.",
                     "", "", ""],
            "winC": ["...Alright. You're the better duelist. There, I said it.",
                     "Take this. A warrior's card, from one rival to another.", "(give card)",
                     "104", ""],
            "decline": ["Running away?", "I'll find you again.", "", "", ""],
            "trade": ["Trade with my rival? Never!", "", "", "", ""],
        }
    if c == 27:
        return {
            "greetA": ["Selka Vane. I studied under Aurex Morvane, until I saw what he meant to do with the Lanterns.",
                       "I need to know whether you can stand against him. Duel me.",
                       "(ask for duel)", "", ""],
            "greetB": ["You've improved. So have I.", "Shall we measure the difference?",
                       "(ask for duel)", "", ""],
            "greetC": ["Morvane fears you now. I can see it in the way the Ninth Lantern burns.",
                       "One more duel. I want to see it again.", "(ask for duel)", "", ""],
            "lose": ["Not yet.", "Morvane would have finished you sooner. Train.", "", "", ""],
            "winA": ["Good. Very good.",
                     "Morvane draws his strength from the shadow of the Ninth Lantern. Beat him, and the city is free of him.",
                     "", "", ""],
            "winB": ["Again and again. I have nothing left to test.",
                     "Here, my old teacher's card. I never could make it work. Perhaps you can.",
                     "(give card)", "1", ""],
            "winC": ["You've gone further than I ever did.", "Whatever happens at the Final Stage, I'm glad it was you.",
                     "", "", ""],
            "decline": ["Then you're not ready.", "Come back when you are.", "", "", ""],
            "trade": ["I keep nothing I would trade.", "", "", "", ""],
        }
    if c == 28:
        return {
            "greetA": ["So. The duelist the whole city whispers about.",
                       "I am Aurex Morvane. When the Ninth Lantern goes dark, Harrowmere will see by my light alone.",
                       "Show me what the ledger's newest name is worth.", "(automatic duel)", ""],
            "greetB": ["Again you climb my stair. Again you will fall.", "(automatic duel)", "",
                       "", ""],
            "greetC": ["You are stubborn. The Lanterns must have chosen you.",
                       "It changes nothing.", "(automatic duel)", "", ""],
            "lose": ["The shadow holds.", "Go home, little duelist. The city is mine.", "", "",
                     ""],
            "winA": ["Impossible...", "The Ninth Lantern... it burns again...",
                     "Take it, then. The champion's laurel.", "(give card)", "-1"],
            "winB": ["Again? The light will not let me win.", "", "", "", ""],
            "winC": ["Enough. I have lost my city to you a dozen times over.", "", "", "", ""],
            "decline": ["Then wait in the dark.", "", "", "", ""],
            "trade": ["I bargain with no one.", "", "", "", ""],
        }
    if c == 97:
        return {
            "greetA": ["Corvin Ashe, here for the Side Battle. The Lanterns are lit again, thanks to you.",
                       "That doesn't mean I've stopped wanting to beat you!", "(ask for duel)", "",
                       ""],
            "greetB": ["We've met here a lot lately.", "I'm keeping score, you know.",
                       "(ask for duel)", "", ""],
            "greetC": ["Still champion? Not for long!", "(ask for duel)", "", "", ""],
            "lose": ["Yes! A win against the champion!", "Selka will never believe it.", "", "",
                     ""],
            "winA": ["Argh. Still not enough.", "Good duel, champion.", "", "", ""],
            "winB": ["All these Side Battles... and all these losses.", "I'll keep coming.", "", "", ""],
            "winC": ["You really are the best in Harrowmere.", "", "", "", ""],
            "decline": ["Aw, come on!", "", "", "", ""],
            "trade": ["No trades. Only duels!", "", "", "", ""],
        }
    if c == 98:
        return {
            "greetA": ["Selka Vane. Since Morvane fell I travel the river towns, teaching.",
                       "But I came back for the Side Battle. And for you.", "(ask for duel)", "",
                       ""],
            "greetB": ["Another Side Battle. Another lesson, for one of us.", "(ask for duel)",
                       "", "", ""],
            "greetC": ["You never stop improving. Neither will I.", "(ask for duel)", "", "", ""],
            "lose": ["A lesson for the champion.", "You'll learn from it.", "", "", ""],
            "winA": ["As I expected.", "The city chose well.", "", "", ""],
            "winB": ["Again, here too.", "", "", "", ""],
            "winC": ["I teach my students about you now.", "", "", "", ""],
            "decline": ["Another day, then.", "", "", "", ""],
            "trade": ["I keep nothing I would trade.", "", "", "", ""],
        }
    if c == 99:
        return {
            "greetA": ["Aurex Morvane. The Council lets me walk free, as long as I only duel.",
                       "I have rebuilt my deck without the shadow. Test it.", "(ask for duel)", "",
                       ""],
            "greetB": ["You again. Good. Nobody else here gives me a real duel.", "(ask for duel)",
                       "", "", ""],
            "greetC": ["Champion. I no longer want your city. Only one win.", "(ask for duel)",
                       "", "", ""],
            "lose": ["Without the shadow, and still I win.", "Interesting.", "", "", ""],
            "winA": ["Beaten fairly, in the light.", "Somehow that is easier to bear.", "", "",
                     ""],
            "winB": ["Again, in the light.", "", "", "", ""],
            "winC": ["I yield, champion. Truly.", "", "", "", ""],
            "decline": ["As you wish.", "", "", "", ""],
            "trade": ["I bargain with no one. Not any more.", "", "", "", ""],
        }
    return None


def memorial_sets(c, own, give):
    mine = MEMORIAL[c]
    return {
        "greetA": [own, MEMORIAL_ASK[c], "(ask for duel)", "", ""],
        "greetB": [mine["greetB"], "(ask for duel)", "", "", ""],
        "greetC": [MEMORIAL_AGAIN[c], "(ask for duel)", "", "", ""],
        "lose": [mine["lose"], "", "", "", ""],
        "winA": [MEMORIAL_GIFT[c], "(give card)",
                 str(give), "", ""],
        "winB": [mine["winB"], "", "", "", ""],
        "winC": [mine["winC"], "", "", "", ""],
        "decline": [MEMORIAL_DECLINE[c], "", "", "", ""],
        "trade": [NO_TRADE[c], "", "", "", ""],
    }


def run_on(lines):
    """A set the window shows as one run of text: each line after the first starts with the
    blank that parts it from the line before."""
    out = []
    for l in lines:
        out.append(" " + l if out and l and not l.startswith(" ") else l)
    return out


def fill(lines):
    lines = [l for l in lines]
    while len(lines) < 5:
        lines.append("")
    assert len(lines) == 5, lines
    return lines


def voice_sets(c, opp, own, word, trades):
    """A duelist's sets, each line their own (lines.py)."""
    sets = {}
    sets["greetA"] = fill([own, CHALLENGE[opp], "(ask for duel)"])
    sets["greetB"] = fill([SINCE[opp], "(ask for duel)"])
    sets["greetC"] = fill([FAMOUS[opp], "(ask for duel)"])
    sets["lose"] = fill([WON[opp], AFTER_LOSS[opp]])
    win_a = [BEATEN[opp]]
    if word:
        win_a.append(PASS_WORD[opp].format(word=word))
    sets["winA"] = fill(win_a)
    sets["winB"] = fill([STILL_BEATEN[opp]])
    sets["winC"] = fill([LAST_WORD[opp]])
    sets["decline"] = fill([DECLINE[opp]])
    if trades:
        sets["trade"] = fill(["(trade)", " " + AFTER_OFFER[opp]])
    elif c == EMPTY_TRADER:
        # The archivist keeps nothing to trade: he asks only after the one card his catalogue
        # lists and no one has ever brought him, and walks off murmuring its shelf mark.
        sets["trade"] = fill(["Do you carry the card the catalogue lists and no one has seen?",
                              "(trade)",
                              " (Dace wanders back to the stacks, murmuring a shelf mark: "
                              "the one entry in his catalogue without a card.)"])
    else:
        sets["trade"] = fill([NO_TRADE[opp]])
    return sets


def trade_lists(rng, opp, deck):
    """Five cards a trader wants (commons players own) and five it offers (its rares)."""
    if opp not in TRADERS:
        return [0] * 5, [0] * 5
    commons = sorted({n for n in deck if CARDS[n].rarity == 1})
    rares = sorted({n for n in deck if CARDS[n].rarity == 2})
    rng.shuffle(commons)
    rng.shuffle(rares)
    return commons[:5], rares[:5]


def deck_plan(c):
    """Stage band, tier targets and theme of character c (1-91, 97-99)."""
    opp = c if c <= 91 else c - 71
    keyword, name, voice, theme, own = CAST[opp]
    stage = stage_of(opp)
    if c >= 97:
        stage = 7
    if stage == 6:
        # The rivals' first deck is the one they bring to the encounters in Stages 1-5; they
        # play their Final Stage decks once beaten five times or after fifty wins.
        base, step = {26: (1450, 150), 27: (1450, 150), 28: (2000, 50)}[opp]
        return opp, stage, [base, base + step, base + 2 * step], theme
    elif stage == 7:
        base = BANDS[7] + (opp * 37) % 100
        if c >= 97:
            base = 1790
    else:
        base = BANDS[stage]
    step = 100 if stage <= 3 else 70
    return opp, stage, [base, base + step, base + 2 * step], theme


def write(number, lines):
    text = "\r\n".join(lines) + "\r\n"
    with open(os.path.join(OUT, "%d.txt" % number), "wb") as f:
        f.write(text.encode("cp1252"))


def main():
    characters = list(range(1, 92)) + [97, 98, 99]
    for c in characters:
        opp, stage, targets, theme = deck_plan(c)
        keyword, name, voice, _, own = CAST[opp]
        if c >= 97:
            keyword += "2"
        tname = theme_name(theme)
        decks = []
        for tier, target in enumerate(targets, start=1):
            # Never weaker than the tier below, and late stages never below Stage 5's band.
            floor = max([strength(d) for d, _ in decks] +
                        [BANDS[5] + 70 * (tier - 1) + 30 if stage == 7 else 0])
            best = None
            for attempt in range(30):
                rng = random.Random(c * 1000 + tier * 100 + attempt)
                built = build_deck(rng, theme, target, MT_COUNT[stage], MAX_LEVEL[stage],
                                   14 if opp == 28 else HIGH_CAP[stage], fusion_count=tier if stage >= 3 else 0,
                                   rare_min=15 if opp == 25 else 5)
                if best is None or strength(built[0]) > strength(best[0]):
                    best = built
                if strength(built[0]) >= floor:
                    best = built
                    break
            if strength(best[0]) < floor and decks:
                best = decks[-1]
            if strength(best[0]) < floor:
                print("deck %d: strength %d below its floor %d" %
                      (1000 + 10 * c + tier, strength(best[0]), floor))
            deck, fusion = best
            decks.append((deck, fusion))
            title = "// %s's %s %s deck" % (first_name(name), DECK_TITLES[stage][tier - 1], tname)
            write(1000 + 10 * c + tier, [title, "//"] + [str(n) for n in deck] +
                  [str(n) for n in fusion])
        rng = random.Random(c)
        wanted, offered = trade_lists(rng, opp, decks[0][0])
        sets = rival_sets(c)
        if sets is None and (opp in MEMORIAL_FIRST or opp in MEMORIAL_SECOND):
            give = max((n for n in decks[0][0] if CARDS[n].cls == 1 and CARDS[n].rarity == 2),
                       key=lambda n: CARDS[n].atk)
            sets = memorial_sets(c, own, give)
        if sets is None:
            sets = voice_sets(c, opp, own, REFERENCE_WORDS.get(opp), opp in TRADERS)
        head = ["// %s (%s): %s" % (name, keyword, voice.replace("_", " ")),
                "// %s" % ("; ".join("tier %d strength %d" % (t + 1, strength(d[0]))
                                     for t, d in enumerate(decks))),
                str(opp)]
        lines = head
        order = [("greetA", "// greeting, beaten fewer than 6 times"),
                 ("greetB", "// greeting, beaten 6 to 14 times"),
                 ("greetC", "// greeting, beaten 15 times or more"),
                 ("lose", "// the player lost or drew"),
                 ("winA", "// the player won, beaten fewer than 10 times"),
                 ("winB", "// the player won, beaten 10 to 14 times"),
                 ("winC", "// the player won, beaten 15 times or more"),
                 ("decline", "// the player declined the duel"),
                 ("trade", "// trade")]
        for i, (key, comment) in enumerate(order):
            if i > 0:
                lines.append(comment)
            lines.extend(fill(run_on(sets[key]) if key == "decline" else sets[key]))
        lines.append("// wanted cards")
        lines.extend(str(n) for n in wanted)
        lines.append("// offered cards")
        lines.extend(str(n) for n in offered)
        lines.append("// decks by tier")
        lines.extend("%s.DC%d" % (keyword, k) for k in (1, 2, 3))
        assert len(lines) == 72, (c, len(lines))
        write(100 + c, lines)


if __name__ == "__main__":
    main()
