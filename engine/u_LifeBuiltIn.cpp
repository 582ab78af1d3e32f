// The rules that every catalogue starts with.
#include "u_Life.h"

namespace {
// Supplies the starting contents of the catalogue as a constant table, one row per rule, which the
// TLife constructor loads through AddBuiltInRules. Each row goes through AddRule, which copies and
// trims its texts into the next free entry of the row's game. Rows of one game therefore appear in
// the catalogue in table order, and a row's position among them becomes its place: Conway's Life
// is the eighth Life row and lands at place 7. Since loading happens during construction, user
// rules can only follow these.
struct TBuiltInRule {
    // Chooses the catalogue row and also the syntax that Rule has to follow. A value outside 1 to
    // 4 would make AddRule drop the entry silently.
    TGameType Game;
    // A label only: AddRule does not compare names, so a user rule may carry the same name as a
    // built-in one. Like the other texts it must not be null, because it is converted to
    // std::string.
    const char* Name;
    // The syntax depends on the game. SplitRule reads "23/3" as survival 23 and birth 3, "/2" as
    // no survival digits and birth 2, and "2/2/8" as 2, 2 and third part 8. A Vote for Life text
    // such as "13579" has no slash and comes back whole as the first part. In a weighted rule
    // ParseWeights reads the nine weights and HI, so "NW0" gives 0 and "HI3" gives 3; an HI other
    // than 0 or 2 to 8 would be read as 0. It does not look at the RS and RB items.
    const char* Rule;
    const char* Kind;
    // Long descriptions are split into adjacent literals, which the compiler joins with nothing in
    // between, so a piece that ends between two words must carry the space itself. Deliberate line
    // breaks are written as CR LF.
    const char* Info;
};

// One-letter names for the Kind column, visible only in this source file. The words themselves are
// what the catalogue stores, and they match the kinds listed in the heading that WriteUserRules
// puts into the user rules file, so a change of spelling belongs in both places.
constexpr const char* E = "Exploding";
constexpr const char* C = "Chaotic";
constexpr const char* S = "Stable";
// The letter C is already taken by Chaotic, so Collapsing goes under K.
constexpr const char* K = "Collapsing";

// In catalogue order, game by game.
const TBuiltInRule BuiltInRules[] = {
    {gtLife, "2", "/2", E,
     "Every living cell dies every generation, but most patterns explode anyway. It's a challenge to build "
     "new "
     "patterns that don't explode. Arguably the simplest challenging rule."},
    {gtLife, "Serviettes", "/234", E,
     "Like /2, every living cell dies every generation. This rule is picked for the exceptional fabric-like "
     "beauty of the patterns that it produces."},
    {gtLife, "Gnarl", "1/1", E,
     "A very simple rule that came to us from a fellow explorer. To see its beauty start with simple "
     "patterns, for example with a single dot."},
    {gtLife, "Maze", "12345/3", E,
     "An \"a-maze-ing\" universe - crystallizes into maze-like patterns. Interesting variations: try "
     "removing "
     "5 from the \"No change\" list. To produce mice running in the maze, add 7 to the \"Births\" list."},
    {gtLife, "2x2", "125/36", C,
     "Similar in character to Conway's Life, but completely different patterns. Many different oscillators "
     "occur at random, and a rare glider. This rule is also a 2x2 block universe. This means that patterns "
     "consisting entirely of 2x2 blocks, all aligned, will continue to consist of 2x2 blocks."},
    {gtLife, "Replicator", "1357/1357", E, "In this remarkable universe every pattern is a replicator."},
    {gtLife, "Amoeba", "1358/357", C,
     "An \"amoeba\" universe - forms large random areas that resemble amoebas. Internal to a random area is "
     "chaos. The edge vacillates wildly, and patterns tend to grow more than shrink. The more they grow, the "
     "more certain their survival. This is a fairly well-balanced rule."},
    {gtLife, "Conway's Life (default)", "23/3", C,
     "The default rule. This is the most famous cellular automata ever invented. People have been "
     "discovering "
     "patterns for this rule since around 1970. Large collections are available on the Internet."},
    {gtLife, "HighLife", "23/36", C,
     "This rule is very similar to Conway's Life, but is has a surprise replicator pattern. There is no "
     "known "
     "replicator in Conway's Life."},
    {gtLife, "Stains", "235678/3678", S,
     "Most close variations of these rules expand forever, but this one curiously does not. Why?"},
    {gtLife, "Coagulations", "235678/378", E,
     "Creates gooey coagulations as it expands forever. Best viewed at zoom=1. Notice that this is a close "
     "variation of the previous rule, 235678/3678, except that there is one less condition for a dead cell "
     "to "
     "come to life on the next generation. In general this should make a universe less active, but this is "
     "an "
     "exception."},
    {gtLife, "Pseudo life", "238/357", C,
     "In this close variation of Conway's Life, the chaos is remarkably similar, but almost none of the "
     "engineered patterns work."},
    {gtLife, "Move", "245/368", S,
     "A very calm universe, which nonetheless has a very commonly occurring slow spaceship and a slow "
     "puffer."},
    {gtLife, "34 Life", "34/34", E,
     "One of the first explored alternatives to Conway's Life, back in the early 1970's. Computing power was "
     "so "
     "low back then, it was months before anyone noticed that this is an exploding universe. What makes this "
     "universe interesting is the variety of small oscillators and the period-3 orthogonal spaceship."},
    {gtLife, "Day & Night / Oscillators", "34678/3678", S,
     "So named because dead cells in fields of live cells act by the same rules as live cells in fields of "
     "dead cells. There are obviously other rules, which have this symmetrical property, but this rule was "
     "chosen because it has some interesting high period spaceships and oscillators.\r\n"
     "Its properties have been explored in depth by enthusiasts of the rule."},
    {gtLife, "Assimilation", "4567/345", S,
     "Rule similar to Diamoeba, but much more stable. The diamond-shaped patterns are filled in 70-85% and "
     "never die."},
    {gtLife, "Coral", "45678/3", E,
     "This rule produces patterns with a surprisingly slow rate of expansion and an interesting coral-like "
     "texture."},
    {gtLife, "Long life", "5/345", S,
     "This rule is called \"Long life\" because of the extremely high period patterns that can be produced "
     "in "
     "this universe."},
    {gtLife, "Diamoeba", "5678/35678", C,
     "Creates solid diamond-shaped \"amoeba\" patterns that are surprisingly unpredictable. It is not known "
     "whether any diamonds expand forever, or if the tendency toward the catastrophic destruction of corners "
     "is too strong. The rule was found in an early search through the Life-like rules."},

    {gtGenerations, "Brian's Brain", "/2/2", C,
     "Brian's Brain, one of the first rules with a dying state. Unquestionably one of the best known and "
     "most "
     "beautiful CA rules."},
    {gtGenerations, "Chenille", "05678/24567/5", E, ""},
    {gtGenerations, "Frogs", "12/34/2", C, "The name comes from very commonly occurring frog-like gliders."},
    {gtGenerations, "Faders", "2/2/8", E,
     "A \"genetic\" cross between Life and Brain. The rule was crossed by two explorers of the Generations "
     "rules."},
    {gtGenerations, "RainZha", "2/23/7", E,
     "The simplest cellular automaton in the style of the waves of an oscillating chemical reaction. It "
     "spontaneously generates spirals from an initial random pattern.\r\n\r\n"
     "Found by two explorers of excitable media."},
    {gtGenerations, "Spirals", "2/234/4", E,
     "The rule produces beautiful stable spirals that unroll forever."},
    {gtGenerations, "BelZhab", "23/23/7", E, ""},
    {gtGenerations, "Cooties", "23/2/7", E, ""},
    {gtGenerations, "Swirl", "23/34/7", C,
     "A very twisted universe. Random patterns often create small swirls that rotate forever."},
    {gtGenerations, "Star Wars", "345/2/3", E,
     "Very interesting (and beautiful) rule producing deep space battle scenes."},
    {gtGenerations, "Prairie on fire", "345/34/5", E,
     "This rule covers the lattice with fire. For best results use yellow-red cells color settings."},
    {gtGenerations, "Worms", "3467/25/5", E, "Unpleasant rule producing crowds of disgusting worms."},
    {gtGenerations, "Stable", "6/23456/2", E, ""},

    {gtWeightedLife, "HGlass",
     "NW0,NN2,NE0,WW8,ME1,EE16,SW0,SS4,SE0,HI0,RS1,RS2,RS3,RS11,RS21,RS25,RS29,RS30,RS31,RB1,RB2,RB3,RB11,"
     "RB21,"
     "RB25,RB29,RB30,RB31",
     S,
     "The rule organizes a nice sliding flow on a random screen, and it disassembles solid starting patterns "
     "in "
     "an interesting way.\r\n\r\n"
     "Found at random by two explorers of weighted rules."},
    {gtWeightedLife, "Parity", "NW0,NN1,NE0,WW1,ME1,EE1,SW0,SS1,SE0,HI0,RS1,RS3,RS5,RB1,RB3,RB5", E,
     "Parity rule, a very simple example of \"self-reproduction\" in cellular automata using the von Neumann "
     "neighbourhood.\r\n\r\n"
     "A classic of the early study of cellular automata."},
    {gtWeightedLife, "Midges", "NW1,NN2,NE1,WW2,ME3,EE2,SW1,SS2,SE1,HI3,RS3,RS5,RS6,RB4,RB5,RB6", S,
     "This rule produces small midges, which produce small black stains..."},
    {gtWeightedLife, "Career", "NW1,NN2,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3", C,
     "What comes up, must go down. The professional career simulation."},
    {gtWeightedLife, "Pictures", "NW0,NN1,NE0,WW1,ME0,EE1,SW0,SS1,SE0,HI0,RS1,RS2,RS3,RB2,RB3,RB4", S,
     "A beautiful rule using the von Neumann neighbourhood. All patterns tend to form rectangular shapes, "
     "filled with sparkling cells."},
    {gtWeightedLife, "PicturesH", "NW0,NN1,NE0,WW1,ME0,EE1,SW0,SS1,SE0,HI8,RS1,RS2,RS3,RB2,RB3,RB4", S,
     "Pictures with History - variation on the Pictures rule using the von Neumann neighbourhood. All "
     "patterns tend to form rectangular shapes, filled with sparkling cells."},
    {gtWeightedLife, "Tov's rule", "NW3,NN2,NE3,WW2,ME0,EE2,SW3,SS2,SE3,HI0,RS3,RS5,RS8,RB4,RB6,RB8", C,
     "A rule from the author of another program for weighted rules."},

    {gtVoteForLife, "Fredkin", "13579", E,
     "The famous replicator. This is the simplest CA rule which makes patterns self replicate"},
    {gtVoteForLife, "Feux", "1358", E, ""},
    {gtVoteForLife, "Vote 4/5", "46789", K, "The standard voting rule, with 4 and 5 swapped."},
    {gtVoteForLife, "Vote", "56789", S, "The standard voting rule."},
};
} // namespace

// Needs the table pointers set and the counts at zero, as the constructor leaves them. A second
// call would not be noticed as a repeat: it would append every row again, taking Life from 19
// rules to 38, until games ran full.
void TLife::AddBuiltInRules() {
    // The false flag marks the rules as built in: EditUserRule and DeleteUserRule then refuse them
    // and WriteUserRules leaves them out of the file. When that file is read again, user rules are
    // removed from the end of each game up to the first built-in rule, which works only because
    // these rows were added first. Rows also use up places: the 19 Life rows leave 51 - 19 = 32
    // for user rules, and rows beyond 51 in one game would be lost without a message.
    for (const TBuiltInRule& R : BuiltInRules)
        AddRule(R.Game, R.Name, R.Rule, R.Kind, R.Info, false);
}
