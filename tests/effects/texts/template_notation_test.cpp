// The template notation: every placeholder, rendering, escape and group reads into the segments
// the engine renders, and every malformed row is refused with its file and line.
#include <gtest/gtest.h>

#include <string>

#include "effects/texts/card_texts.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

using namespace card_texts;

// Wraps one template in a single row, parses it with ParseTemplates and renders the result against
// card 20, whose fields SetUp fixes so that each expected string can be worked out by hand. The p1
// of card 20 is 7, which is how the tests reach the name, level and attack of a second card. The
// test of malformed rows renders nothing: it looks at the list of problems and at the rows that
// survive. The last test uses no text of its own and asks the compiled-in templates for their
// problems.
class TemplateNotationTest : public BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        // The card that P1 of card 20 refers to. Its sub-type 4 and main type 5 render as Warrior
        // and Light, so the card renderings of P1 depend on these numbers.
        Define(7, CardDef{.atk = 2500,
                          .def = 2100,
                          .name = "Piece",
                          .subType = 4,
                          .mainType = 5,
                          .level = 7});
        // Each value reaches an edge: 1001 is odd, so its half is 500.5; p3 = 0 names no card and
        // renders empty; p4 = -1 covers negative numbers; level 22 has no main-type name and needs
        // the ordinal 22nd; text1 has blanks at both ends so that trim shows. Changing one of them
        // changes several expected strings below.
        Define(20, CardDef{.cls = kClassMagic,
                           .effect = 1,
                           .atk = 1001,
                           .def = 12,
                           .p1 = 7,
                           .p2 = 3,
                           .p3 = 0,
                           .p4 = -1,
                           .name = "Described",
                           .text1 = "  Key word ",
                           .subType = 21,
                           .mainType = 7,
                           .level = 22});
    }
    // The one row's template rendered for card 20; fails the test on a problem.
    std::string Rendered(const std::string& templ) {
        // Code 5 is an arbitrary code inside the accepted range 1-800. The template must stay on
        // one line, so a line break is written as a backslash and n, which renders as CR LF.
        const ParsedTemplates parsed = ParseTemplates("t.txt", "5: " + templ + "\n", 1, 800);
        // The fatal ASSERT macros need a function that returns void, so this helper records the
        // failure and returns an empty string itself.
        if (!parsed.problems.empty()) {
            ADD_FAILURE() << templ << ": " << parsed.problems.front();
            return "";
        }
        // Without this check a row dropped with no problem reported would make rows[0] below read
        // past the end.
        if (parsed.rows.size() != 1) {
            ADD_FAILURE() << templ << ": no row";
            return "";
        }
        return RenderTemplate(parsed.rows[0].text, 20);
    }
};

TEST_F(TemplateNotationTest, EveryPlaceholderAndGroupRendersAsWritten) {
    // The comparison case, with P2 = 3, goes: = holds and gives "=", != fails and its else gives
    // "~", > gives nothing, >= gives "g", < 4 gives an escaped "<", and <= 2 fails and gives "l",
    // so "=~g<l". In the nested case an else belongs to the innermost group still open: P1 = 7, P4
    // = -1 and Level = 22 all hold, so both else branches are skipped and "abc" remains. A case
    // with no matching when renders nothing, as P1 = 7 does against the single value 1.
    const struct {
        const char* templ;
        std::string text;
    } cases[] = {
        {"Plain words, [brackets] and {braces}.", "Plain words, [brackets] and {braces}."},
        {"{{{ Marked }}}", "{{{ Marked }}}"},
        {"A\\nB\\n- C\\s", "A\r\nB\r\n- C "},
        {"\\<x\\> \\\\", "<x> \\"},
        {"<P1>/<P4>/<P4 num>/<Attack>/<Level>", "7/-1/-1/1001/22"},
        {"<Attack half> <Defense half> <P4 half>", "500.5 6 -0.5"},
        {"[<Key>][<Key text>][<Key trim>][<Name>]",
         "[  Key word ][  Key word ][Key word][Described]"},
        {"<MainType main> <SubType sub> <Level main>", "God Illusionary Beast <Unknown Main-Type>"},
        {"<P2 class>|<P4 class>|<P2 kind>", "Trap||Ritual Monster"},
        {"<P2 ord> <P1 ord> <Level ord>", "3rd 7th 22nd"},
        {"[<P1 card>][<P3 card>]", "[Piece][]"},
        {"<P1.Level> <P1.Attack> <P1.Defense> <P1.MainType main> <P1.SubType sub>",
         "7 2500 2100 Light Warrior"},
        {"<#7>, <#7> and <#7>", "Piece, Piece and Piece"},
        {"[<P1 card>] <P1 short>", "[Piece] (Warrior/Light/7/2500/2100)"},
        {"<P1 short?>", "(Warrior/Light/7/?/?)"},
        {"<P1 numeric>", "(4/5/7/2500/2100)"},
        {"<P1 labelled>", "Warrior Sub-Type/Light Main-Type/LVL 7/ATK 2500/DEF 2100"},
        {"<self long>",
         "Illusionary Beast Sub-Type/God Main-Type/Level 22/Attack strength 1001/Defense strength "
         "12"},
        {"<if P2 = 3>=<else>!<end><if P2 != 3>!<else>~<end><if P2 > 3>x<end><if P2 >= 3>g<end>"
         "<if P2 < 4>\\<<end><if P2 <= 2>x<else>l<end>",
         "=~g<l"},
        {"<if P1 > 0>a<if P4 < 0>b<if Level = 22>c<end><else>d<end><else>e<end>", "abc"},
        {"<if P1.Attack >= 2500>strong<end>", "strong"},
        {"<if P4 = -1>minus<end>", "minus"},
        {"<case P2><when 1>one <when 3>three <end><case P1><when 1>one<end>.", "three ."},
        {"<case P4><when -1>a\\nb<end>", "a\r\nb"},
    };
    for (const auto& c : cases) EXPECT_EQ(Rendered(c.templ), c.text) << c.templ;
}

TEST_F(TemplateNotationTest, RowsNameTheirCodesAndSkipCommentsAndBlankLines) {
    // The input mixes LF and CR LF and ends without a line break, so the last row must be read
    // without one and no CR may end up in the text of a row.
    const ParsedTemplates parsed =
        ParseTemplates("t.txt", "# a comment\n\n23, 24, 55:\r\n92, 93: Both.\r\n7: Seven.", 1, 800);
    ASSERT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    ASSERT_EQ(parsed.rows.size(), 3u);
    EXPECT_EQ(parsed.rows[0].codes, (std::vector<int>{23, 24, 55}));
    // A row with nothing after its colon is valid: it gives its codes a template without segments
    // instead of a problem.
    EXPECT_TRUE(parsed.rows[0].text.segments.empty());
    EXPECT_EQ(parsed.rows[1].codes, (std::vector<int>{92, 93}));
    // Comment and blank lines count towards line numbers: the comment is 1, the blank 2, the row
    // of 23 is 3 and this one 4.
    EXPECT_EQ(parsed.rows[1].line, 4);
    EXPECT_EQ(RenderTemplate(parsed.rows[1].text, 20), "Both.");
    EXPECT_EQ(RenderTemplate(parsed.rows[2].text, 20), "Seven.");
}

TEST_F(TemplateNotationTest, AMalformedRowIsLeftOutWithItsFileAndLine) {
    // Each row breaks one rule, and the second string picks out the message for that rule, so a
    // row refused for another reason fails too.
    const struct {
        const char* row;
        const char* problem;  // a part of the message
    } cases[] = {
        {"Draw cards.", "<codes>: <template>"},
        {"5:Draw.", "one blank after the colon"},
        {"5,6: Draw.", "a blank after each comma"},
        {"x: Draw.", "an effect code expected"},
        {"0: Draw.", "outside 1-800"},
        {"801: Draw.", "outside 1-800"},
        {"1: Again.", "code 1 has a row already"},
        {"5: Draw <P5>.", "unknown source"},
        {"5: Draw <P1 big>.", "unknown rendering"},
        {"5: Draw <Key num>.", "does not render"},
        {"5: Draw <P1 trim>.", "does not render"},
        {"5: Draw <P1.Name>.", "<Pn card>"},
        {"5: Draw <P1.P2>.", "not a field of a named card"},
        {"5: Draw <P1", "a tag without"},
        {"5: Draw <>.", "an empty tag"},
        {"5: Draw <P1  num>.", "one blank"},
        {"5: Draw > 3.", "outside a tag"},
        {"5: Draw \\t.", "unknown escape"},
        {"5: Draw \\", "at the end of the row"},
        {"5: Draw.\t", "a tab"},
        {"5: Draw. ", "a blank at the end"},
        {"5: <if P1 > 0>Draw.", "without its <end>"},
        {"5: <if P1 => 0>Draw.<end>", "unknown comparison"},
        {"5: <if P1 > x>Draw.<end>", "a number expected"},
        {"5: <if Key = 0>Draw.<end>", "tests a number"},
        {"5: <if P1 > 0>a<else>b<else>c<end>", "after <else>"},
        {"5: Draw.<end>", "outside a group"},
        {"5: <case P1>x<when 1>a<end>", "words before the first <when>"},
        {"5: <case P1><when 1>a<when 1>b<end>", "a value twice"},
        {"5: <case P1><when 1><P2><end>", "literal text only"},
        {"5: <case P1><end>", "without <when>"},
        {"5: <case P1><when 1>a<else>b<end>", "<when number> expected"},
        {"5: <#0>", "above 0"},
        {"5: <#7 num>", "takes no rendering"},
        {"5: <P9 short>", "P1-P4 or self"},
        {"5: <P1 num x>", "at most one rendering"},
        {"5: <P1 <P2>>", "inside a tag"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("1: First.\n") + c.row + "\n3: Third.\n";
        const ParsedTemplates parsed = ParseTemplates("t.txt", text, 1, 800);
        // Exactly one problem is expected, so one mistake must not set off further messages. The
        // check is fatal because problems[0] is read next.
        ASSERT_EQ(parsed.problems.size(), 1u) << c.row;
        EXPECT_NE(parsed.problems[0].find("t.txt line 2: "), std::string::npos)
            << parsed.problems[0];
        EXPECT_NE(parsed.problems[0].find(c.problem), std::string::npos)
            << c.row << " gave " << parsed.problems[0];
        // The other rows stand; the faulty one is left out, so its codes keep the default text.
        ASSERT_EQ(parsed.rows.size(), 2u) << c.row;
        EXPECT_EQ(parsed.rows[0].codes, std::vector<int>{1});
        EXPECT_EQ(parsed.rows[1].codes, std::vector<int>{3});
    }
}

TEST_F(TemplateNotationTest, TheCompiledInTemplateFilesParseWithoutProblems) {
    const std::vector<std::string> problems = TemplateProblems();
    // The streamed front() is evaluated only when the check fails, that is when the list has an
    // entry. It shows just the first problem, so further ones appear after that is mended.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace vantor::testing
