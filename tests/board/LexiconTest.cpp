/*
 * Tests the dictionary from both ends: Lexicon, which answers whether letters form a word or can
 * still become one, and the tools that turn word lists into the packed file it reads. The fixture
 * points the resources at the build folder and the writable path at a temporary one. A test that
 * calls load() therefore sees its own small trie, while one that calls initialize() directly gets
 * the shipped dictionary. The builder tests share that folder for their lists and compare the
 * finished file or the error text.
 */
#include "game/globals/Lexicon.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/globals/InitializationManagerComponent.h"
#include "stage/files/Files.h"
#include "support/Folders.h"
#include "tools/lexicon/LexiconBuilder.h"
#include "tools/lexicon/TrieEncoder.h"
#include "tools/lexicon/WordList.h"

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds "at" and "to". The s suffix keeps the zero bytes, at which a plain literal would be cut
// off. The letter a stands in a literal of its own because it is also a hexadecimal digit and
// would be drawn into the escape before it.
const std::string AT_AND_TO = "\0\0\x04\0"s + "\0\0\x0C"s + "a" + "\0\0\x12t"s + "\0\0\x03t"s + "\0\0\x03o"s;

class LexiconTest : public testing::Test {
protected:
    // Both folders have to be set before initialize(), which looks for the file in them.
    LexiconTest() {
        stage::files::setResourceRoot((support::buildFolder() / "resources").string());
        stage::files::setWritablePath(mFolder.path().string());
    }

    /// Loads the bytes as a patch, which wins over the shipped dictionary.
    void load(const std::string& trie) {
        // Written before initialize(), since a lexicon that has loaded once does not load again.
        mFolder.write("data/lexicon/lexicon", trie);
        mLexicon.initialize();
    }

    void expectValid(bool isValid, std::initializer_list<std::string> words) {
        for (const std::string& word : words) EXPECT_EQ(mLexicon.isValid(word), isValid) << word;
    }

    support::TemporaryFolder mFolder;
    Lexicon mLexicon;
};

TEST_F(LexiconTest, AcceptsWholeWordsOfTwoOrMoreLettersInEitherCase) {
    // "a" is put in on purpose: it is in the trie and still no valid word, as two letters are the
    // least.
    load(tools::encodeTrie({"a", "at", "cart", "carts", "dart", "extraordinary"}));
    expectValid(true, {"at", "AT", "cart", "CaRtS", "dart", "extraordinary"});
    // "darts" would slip through if the shared ending of "cart" and "dart" also lent it the s of
    // "carts". The last two words show that a trailing zero byte and letters outside ASCII are
    // refused, not skipped.
    expectValid(false, {"", "a", "car", "darts", "ate", "cat", "zoo", "at\0"s, "c\xC3\xA1rt"});
}

TEST_F(LexiconTest, WalksAPrefixLetterByLetter) {
    load(AT_AND_TO);
    int node = 0;
    // Starts as true so that the check below proves that the call wrote false.
    bool isWord = true;
    ASSERT_TRUE(mLexicon.canAddLetterToPrefix(Lexicon::ROOT, 't', node, isWord));
    EXPECT_FALSE(isWord);
    EXPECT_TRUE(mLexicon.isChildEndOfWord(node, 'o'));
    // A letter that is no child at all gives false as well, so this answer does not tell the two
    // cases apart.
    EXPECT_FALSE(mLexicon.isChildEndOfWord(node, 't'));
    // The same variable goes in as the prefix and comes out as the longer one, which is how a
    // caller walks down a word.
    ASSERT_TRUE(mLexicon.canAddLetterToPrefix(node, 'o', node, isWord));
    EXPECT_TRUE(isWord);
    EXPECT_FALSE(mLexicon.canAddLetterToPrefix(node, 'a', node, isWord));
    // Unlike isValid(), the walk does not fold case: callers have to pass small letters.
    EXPECT_FALSE(mLexicon.canAddLetterToPrefix(Lexicon::ROOT, 'T', node, isWord));

    char letter = 0;
    // The result tells whether the list of children ends here, not whether there is another. It is
    // false for 'a', which 't' follows, and true for 't'. Siblings lie side by side, so adding one
    // to the pointer reaches the next.
    EXPECT_FALSE(mLexicon.getNextChild(mLexicon.getChildPointer(Lexicon::ROOT), letter));
    EXPECT_EQ(letter, 'a');
    EXPECT_TRUE(mLexicon.getNextChild(mLexicon.getChildPointer(Lexicon::ROOT) + 1, letter));
    EXPECT_EQ(letter, 't');
}

TEST_F(LexiconTest, ADamagedFileOnlyLacksWords) {
    // The child of "a" is the highest index there is, and the list of first letters runs off the end.
    load("\0\0\x04\0"s + "\xFF\xFF\xFC" + "a" + "\0\0"s);
    // The index, 2^22 - 1, is handed out as it was stored. Following it is what must fail quietly,
    // so the words below are simply not found.
    EXPECT_EQ(mLexicon.getChildPointer(1), 4'194'303);
    expectValid(false, {"at", "a\0"s, "to"});
}

TEST_F(LexiconTest, LoadsOnceInTheMainPhase) {
    const auto startUp = std::make_shared<engine::InitializationManagerComponent>();
    mLexicon.setupInitializationPhases(startUp.get());
    // Registering for the phases loads nothing yet.
    EXPECT_FALSE(mLexicon.isInitializedForPhase(engine::initializationPhases::Main));
    mLexicon.initializePhase(engine::initializationPhases::Main);
    EXPECT_TRUE(mLexicon.isFullyInitialized());

    // The patch lacks "journey", so the word is valid only if this second initialize() leaves the
    // first dictionary in place.
    load(AT_AND_TO);
    expectValid(true, {"journey"});
}

TEST_F(LexiconTest, TheShippedDictionaryHoldsEveryCommonWordAndNoJunk) {
    mLexicon.initialize();
    std::ifstream commonWords(support::buildFolder() / "common-words.txt");
    int count = 0;
    for (std::string word; commonWords >> word; ++count) ASSERT_TRUE(mLexicon.isValid(word)) << word;
    // A missing or empty list would let the loop pass without checking a word; the count rules
    // that out.
    EXPECT_GT(count, 30'000);
    expectValid(true, {"color", "grey", "cafe", "ok", "qi", "zephyr"});
    expectValid(false, {"cs", "gs", "kb", "lm", "mf", "london", "cat's"});
}

TEST_F(LexiconTest, TheShippedDictionaryRefusesVulgarWordsAndSlursButKeepsTheirInnocentNeighbours) {
    mLexicon.initialize();
    expectValid(false, {"milf", "pisses", "twat", "fuck", "fuckers", "shitty", "whore", "whorehouses", "wankers",
                        "cunts", "bollocks", "crappy", "dickhead", "turds", "titties", "dildos", "goddamn", "nigger",
                        "kike", "wetback", "greaseball", "niggerhead",
                        // Forms that the spelling dictionaries do not make of a word that they mark, or that the
                        // list named without their other forms.
                        "whoredoms", "tossers", "cumming"});
    // These contain or resemble refused words, as "twattle" begins with "twat", so removal has to
    // go by whole words and not by matching parts.
    expectValid(true,
                {"cocktail", "cockpit",    "shuttlecock", "assess",   "assassin", "bass",      "passes", "dickens",
                 "dicker",   "craps",      "crappie",     "scrap",    "pissoir",  "raccoon",   "cocoon", "coonhound",
                 "spice",    "sauerkraut", "niggard",     "shell",    "shiitake", "therapist", "whorl",  "whortleberry",
                 "swank",    "titmouse",   "twattle",     "analysis", "cumin",    "hitchhike"});
}

// A family game refuses a word whose crude sense is its commonest in today's speech, even where an innocent sense
// exists, and keeps the words whose innocent, plain or mild sense comes first. docs/art.md gives the reasons.
TEST_F(LexiconTest, TheShippedDictionaryRefusesWordsWhoseCommonestSenseIsCrude) {
    // Forms of one word are judged singly: "knockers" is refused and "knocker" kept, and likewise
    // "humping" and "hump". Neither list can be worked out from the stems of the other.
    mLexicon.initialize();
    expectValid(false, {"ass",     "asses",    "tit",     "tits",    "bitch",   "bastards", "cock",
                        "pricks",  "boobs",    "shag",    "bonking", "fart",    "boner",    "horny",
                        "hooker",  "hooters",  "fanny",   "pecker",  "dong",    "spunk",    "slag",
                        "humping", "knockers", "pussies", "buggery", "spastic", "sodomite", "pommies"});
    expectValid(
        true, {"assess", "bass",    "jackass", "titmouse", "tittle", "cocky",  "cocked", "prickly", "knocker", "booby",
               "spunky", "slagged", "hump",    "knob",     "balls",  "screw",  "damn",   "hell",    "bloody",  "sod",
               "butt",   "bum",     "poop",    "pee",      "git",    "prat",   "jerk",   "schmuck", "tart",    "hoe",
               "pimp",   "hussy",   "trollop", "queer",    "gay",    "pansy",  "gypsy",  "muff",    "kinky",   "sexy",
               "nude",   "penis",   "vagina",  "sperm",    "condom", "sodomy", "redneck"});
}

// Nor does a hint or the inspiration ever show a word of sexual violence, everyday word or not.
TEST_F(LexiconTest, TheShippedDictionaryRefusesWordsWhoseCommonestSenseIsSexualViolence) {
    mLexicon.initialize();
    // Named because it is used twice: the words must be neither valid nor common.
    const std::initializer_list<std::string> refused = {"rape",     "raped",     "rapes",      "raping",
                                                        "rapist",   "rapists",   "molest",     "molested",
                                                        "molester", "molesting", "molestation"};
    expectValid(false, refused);
    for (const std::string& word : refused) EXPECT_FALSE(mLexicon.isCommon(word)) << word;
    expectValid(true, {"rapeseed", "rapine", "rapt", "rapier", "grape", "drapes", "scraped", "therapist", "trapeze"});
    // Shows that isCommon() does say yes to some words, without which the refusals above would
    // prove nothing.
    EXPECT_TRUE(mLexicon.isCommon("grape"));
}

class LexiconBuilderTest : public LexiconTest {
protected:
    // Writes the three lists and runs the builder with the arguments of a command line. The result
    // is zero on success; messages go to mErrors.
    int build(const std::string& source, const std::string& additions, const std::string& removals) {
        return tools::buildLexicon(
            {"--source", mFolder.write("source", source), "--add", mFolder.write("additions", additions), "--remove",
             mFolder.write("removals", removals), "--trie", mOutput},
            mErrors);
    }

    const std::filesystem::path mOutput = mFolder.path() / "built";
    std::ostringstream mErrors;
};

TEST_F(LexiconBuilderTest, KeepsThePlayableWordsAfterOurCorrections) {
    // The source may contain unplayable entries, and they are dropped without an error: a single
    // letter, an apostrophe, a capital, an accent. Comments and blank lines in the additions are
    // skipped, and removing a word that is not there does no harm.
    ASSERT_EQ(build("a\ncat\ncat's\nParis\nkb\ncaf\xC3\xA9\n", "# Mine\n\napp\n", "kb\nabsent\n"), 0);
    EXPECT_EQ(stage::files::readText(mOutput.string()), tools::encodeTrie({"app", "cat"}));
}

TEST_F(LexiconBuilderTest, TakesEveryPlayableFormOfTheWordsThatASpellingDictionaryMarks) {
    mFolder.write("speller.aff",
                  "NOSUGGEST !\n"
                  "SFX S Y 2\nSFX S 0 s [^y]\nSFX S y ies y\n"
                  "PFX U Y 1\nPFX U 0 un .\n");
    // The exclamation mark is the flag that the rules file names under NOSUGGEST. "tidy" lacks it
    // and is left out with all its forms, and "X-ray" has it but cannot be played. "yell" takes
    // both the prefix and the suffix, so "unyells" appears too.
    const std::string dictionary = mFolder.write("speller.dic", "4\nberry/S!\ntidy/SU\nyell/SU! Verb\nX-ray/S!\n");
    tools::WordList marked;
    marked.addMarked(dictionary);
    EXPECT_THAT(marked.words(), ElementsAre("berries", "berry", "unyell", "unyells", "yell", "yells"));

    // Only the .dic path is passed in; the rules are looked for beside it under the same name, and
    // the error names that file.
    std::filesystem::remove(mFolder.path() / "speller.aff");
    EXPECT_THAT([&] { marked.addMarked(dictionary); },
                ThrowsMessage<std::runtime_error>(HasSubstr("speller.aff: cannot be read")));
}

TEST_F(LexiconBuilderTest, NamesTheLineOfABadWordAndWritesNothing) {
    for (const std::string bad : {"Cat", "x", "ice cream", "don't"}) {
        // Clears the messages of the previous round, which could otherwise satisfy the check.
        mErrors.str("");
        EXPECT_NE(build("cat\n", "# Mine\napp\n" + bad + "\n", ""), 0);
        EXPECT_THAT(mErrors.str(), HasSubstr("additions:3: \"" + bad + "\""));
        EXPECT_FALSE(std::filesystem::exists(mOutput));
    }
}

TEST_F(LexiconBuilderTest, RefusesAListThatCannotBeRead) {
    // "gone" is never written. The failure has to come before any output is made.
    EXPECT_NE(tools::buildLexicon({"--source", mFolder.path() / "gone", "--trie", mOutput}, mErrors), 0);
    EXPECT_THAT(mErrors.str(), HasSubstr("gone: cannot be read"));
    EXPECT_FALSE(std::filesystem::exists(mOutput));
}

TEST(TrieEncoderTest, WordsThatEndAlikeShareTheirNodes) {
    // Six nodes of four bytes make 24 bytes. Without sharing, the root and two words of four
    // letters would need nine nodes.
    constexpr int NODES = 1 + 2 + 3;  // The root, the first letters, and one "ing".
    EXPECT_EQ(tools::encodeTrie({"ring", "sing"}).size(), NODES * 4);
}

}  // namespace
}  // namespace game
