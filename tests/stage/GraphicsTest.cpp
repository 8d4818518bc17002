/*
 * Checks loading and drawing by comparing small pictures made of letters. paint turns rows of
 * letters into an image, atlas and frame write the matching property list, and screen reads the
 * drawn window back into rows, so an expected result can be written the way it looks. ResourceTest
 * covers the texture and frame caches without a window. DrawingTest builds on its files, opens a
 * window and covers sprites, layers, clipping, scissors, batching and shaders.
 */
#include "stage/files/Files.h"
#include "stage/graphics/Renderer.h"
#include "stage/graphics/SpriteFrameCache.h"
#include "stage/graphics/TextureCache.h"
#include "stage/scene/ClippingNode.h"
#include "stage/scene/Layer.h"
#include "stage/scene/NineSliceSprite.h"
#include "stage/scene/Sprite.h"
#include "support/Stage.h"

namespace stage {
namespace {

using namespace support;
using namespace testing;

/// Pictures are written as rows of these letters; a dot is transparent, which shows as black.
const std::map<char, Color4> PALETTE = {{'R', {255, 0, 0}},     {'G', {0, 255, 0}},   {'B', {0, 0, 255}},
                                        {'W', {255, 255, 255}}, {'Y', {255, 255, 0}}, {'.', {0, 0, 0, 0}}};

using Rows = std::vector<std::string>;

/// The screen is 4 by 4 cells of this many points, and each letter of an image is one cell.
constexpr int CELL = 10;
constexpr int CELLS = 4;

// The rows must be as long as the first, which sets the width, and a letter outside the palette
// makes at throw. {"RG", "BW"} gives 20 by 20 pixels, and pixel (12, 5) has row 0 and column 1, so
// it is G.
Image paint(const Rows& rows) {
    Image image = Image::filled(CELL * static_cast<int>(rows[0].size()), CELL * static_cast<int>(rows.size()), {});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.at(x, y) = PALETTE.at(rows[y / CELL][x / CELL]);
    }
    return image;
}

// Extra entries go beside the frames, not among them; that is where the scale of an atlas stands.
std::string atlas(const std::string& frames, const std::string& more = "") {
    return "<plist><dict><key>frames</key><dict>" + frames + "</dict>" + more + "</dict></plist>";
}

// Positions and sizes are in pixels of the picture, counted from its top left: in the flag, (10,
// 10) is where W begins.
std::string frame(const std::string& name, int x, int y, int width, int height) {
    std::string text = "<key>" + name + "</key><dict>";
    for (const auto& [key, value] : {std::pair{"x", x}, {"y", y}, {"width", width}, {"height", height}}) {
        text += std::string("<key>") + key + "</key><integer>" + std::to_string(value) + "</integer>";
    }
    return text + "</dict>";
}

class ResourceTest : public StageTest {
protected:
    ResourceTest() : StageTest({CELL * CELLS, CELL * CELLS}) {
        writeImage("art/flag.png", paint({"RG", "BW"}));
        // top covers the row RG, and corner just the W.
        resources.write("art/flag.plist", atlas(frame("top", 0, 0, 20, 10) + frame("corner", 10, 10, 10, 10)));
    }

    TextureCache& textures = director.getTextureCache();
    SpriteFrameCache& frames = director.getSpriteFrameCache();
};

TEST_F(ResourceTest, ImagesAreSharedByResolvedPathAndToldByTheirBytes) {
    // A relative and an absolute path to one file must give the same texture object, not two equal
    // ones.
    EXPECT_EQ(textures.load("art/flag.png"), textures.load(resources.path() / "art/flag.png"));
    // The name has no extension, so the kind of picture can be told by its content alone.
    writeImage("download", paint({"RGB"}));
    EXPECT_EQ(add<Sprite>("download")->getContentSize(), (Size{30, 10}));
}

TEST_F(ResourceTest, AMissingOrDamagedImageGivesAnEmptySpriteAndOneLine) {
    resources.write("text.png", "not a picture");
    resources.write("empty.png", "");
    // The beginning is that of a real picture and only the rest is missing, so the failure shows
    // up later in decoding.
    resources.write("cut.png", files::readText("art/flag.png")->substr(0, 60));
    for (const std::string name : {"missing.png", "text.png", "empty.png", "cut.png"}) {
        // Starts with a good image, so an empty size proves that the failed one has replaced it.
        auto* sprite = add<Sprite>("art/flag.png");
        sprite->setImage(name);
        EXPECT_EQ(sprite->getContentSize(), Size{});
        // The log keeps growing over the loop, so the lines are counted by name.
        EXPECT_THAT(loggedLines(), Contains(HasSubstr(name)).Times(1));
    }
}

TEST_F(ResourceTest, BackgroundLoadsAlwaysCompleteLaterAndInOrder) {
    std::vector<Texture*> results;
    for (const char* path : {"art/flag.png", "missing.png", "art/flag.png"}) {
        textures.loadAsync(path, [&](Texture* texture) { results.push_back(texture); });
    }
    // Even a failed load must not call back from inside loadAsync, so callers can finish their own
    // work first.
    EXPECT_THAT(results, IsEmpty());
    step();
    Texture* flag = textures.find("art/flag.png");
    ASSERT_NE(flag, nullptr);
    // The missing file reports null in its own place, and both requests for the flag get one
    // shared texture.
    EXPECT_THAT(results, ElementsAre(flag, nullptr, flag));
}

TEST_F(ResourceTest, ASweepKeepsWhatIsShownAndSweptFramesLoadAgain) {
    ASSERT_TRUE(frames.addAtlas("art/flag.plist"));
    auto* sprite = add<Sprite>(frames.find("top"));
    // Frames go before textures: a frame refers to its texture, so in the other order the texture
    // would still count as used when its turn came.
    const auto sweep = [&] {
        step();
        frames.removeUnused();
        textures.removeUnused();
    };

    sweep();
    // The sprite shows top, which keeps that frame and the texture, while corner has no user and
    // goes.
    EXPECT_EQ(frames.find("corner"), nullptr);
    EXPECT_NE(textures.find("art/flag.png"), nullptr);
    // Adding the atlas again brings back the swept frame but must keep the one in use: the sprite
    // and the cache share the same top afterwards.
    frames.addAtlas("art/flag.plist");
    EXPECT_NE(frames.find("corner"), nullptr);
    EXPECT_EQ(frames.find("top"), sprite->getSpriteFrame());

    sprite->removeFromParent();
    sweep();
    EXPECT_EQ(textures.find("art/flag.png"), nullptr);
}

TEST_F(ResourceTest, AMissingAtlasIsSilentAndADamagedOneIsNamed) {
    // Asking for an atlas that does not exist is a normal question, answered with false and no log
    // line.
    EXPECT_FALSE(frames.addAtlas("walk_9.png"));
    EXPECT_THAT(loggedLines(), IsEmpty());

    // In turn: unclosed tags, no frames, a frame 11 pixels wide in a picture of 10, and a scale of
    // zero, by which no size can be divided.
    const std::pair<std::string, std::string> damaged[] = {
        {"torn", "<plist><dict>"},
        {"bare", "<plist><dict/></plist>"},
        {"outside", atlas(frame("good", 0, 0, 5, 5) + frame("wide", 0, 0, 11, 5))},
        {"flat", atlas(frame("good", 0, 0, 5, 5), "<key>scale</key><real>0</real>")}};
    for (const auto& [name, text] : damaged) {
        // The picture itself is fine, so the refusal must come from the property list.
        writeImage(name + ".png", paint({"R"}));
        resources.write(name + ".plist", text);
        EXPECT_FALSE(frames.addAtlas(name + ".plist"));
        EXPECT_THAT(loggedLines(), Contains(HasSubstr(name + ".plist")).Times(1));
    }
    // An atlas is taken whole or not at all: the valid frame beside a bad one must not stay in the
    // cache.
    EXPECT_EQ(frames.find("good"), nullptr);
}

class DrawingTest : public ResourceTest {
protected:
    // Drawing and capturing need a window, which the resource tests do without.
    DrawingTest() { openWindow(); }

    /// The colour at the middle of each cell.
    Rows screen() {
        const Image image = director.capture();
        // A cell whose colour matches no letter keeps its question mark and so shows up in the
        // comparison.
        Rows rows(CELLS, std::string(CELLS, '?'));
        for (int cell = 0; cell < CELLS * CELLS; ++cell) {
            // Cells are counted row by row from the top left: cell 6 is column 2 of row 1 and is
            // read at pixel (25, 15). The middle stays clear of blending at the cell's edges.
            const Color4 color = image.at(cell % CELLS * CELL + CELL / 2, cell / CELLS * CELL + CELL / 2);
            for (const auto& [letter, known] : PALETTE) {
                if (Value(color, LooksLike(known.rgb()))) rows[cell / CELLS][cell % CELLS] = letter;
            }
        }
        return rows;
    }

    /// A textureless sprite over some cells, counted from the bottom left.
    static Sprite* block(const Rect& cells, char color = 'W') {
        auto* sprite = make<Sprite>();
        // With the anchor at the bottom left the position is the block's corner: {{2, 0}, {2, 4}}
        // covers the right half of the screen.
        sprite->setAnchorPoint({});
        sprite->setPosition(cells.origin * CELL);
        // Without a texture to take a size from, this rectangle gives the sprite its size.
        sprite->setTextureRect({{}, cells.size * CELL});
        sprite->setColor(PALETTE.at(color).rgb());
        return sprite;
    }

    static constexpr Vec2 MIDDLE{20, 20};
    Node* scene = director.getRunningScene();
};

TEST_F(DrawingTest, ASpriteIsUprightTurnsClockwiseAndFlips) {
    auto* sprite = add<Sprite>("art/flag.png");
    sprite->setPosition(MIDDLE);
    EXPECT_EQ(screen(), (Rows{"....", ".RG.", ".BW.", "...."}));
    sprite->setRotation(90);
    // After a quarter turn clockwise the left column, read upwards, becomes the top row: B, R.
    EXPECT_EQ(screen(), (Rows{"....", ".BR.", ".WG.", "...."}));
    sprite->setRotation(0);
    sprite->setFlippedX(true);
    sprite->setScale(2);
    // The flip swaps the columns, and the doubled size fills the screen.
    EXPECT_EQ(screen(), (Rows{"GGRR", "GGRR", "WWBB", "WWBB"}));
    sprite->setVisible(false);
    EXPECT_THAT(screen(), Each("...."));
}

TEST_F(DrawingTest, ANewFrameChangesTheSizeOnlyAndAtlasesMayBeDenser) {
    frames.addAtlas("art/flag.plist");
    auto* sprite = add<Sprite>("art/flag.png");
    sprite->setAnchorPoint({});
    sprite->setScale(2);
    sprite->setColor({255, 255, 0});
    // The sprite keeps its anchor, scale and colour, and takes just the size of the new frame: 10
    // points doubled are two cells, and white tinted yellow is Y.
    sprite->setSpriteFrame(frames.find("corner"));
    EXPECT_EQ(screen(), (Rows{"....", "....", "YY..", "YY.."}));

    writeImage("dense.png", paint({"BBBB", "RRGG"}));
    // At scale 2 the strip of 40 by 10 pixels measures 20 by 5 points, which the sprite's own
    // scale makes 40 by 10: one row of cells. The yellow tint leaves red and green as they are.
    resources.write("dense.plist", atlas(frame("strip", 0, 10, 40, 10), "<key>scale</key><real>2</real>"));
    frames.addAtlas("dense.plist");
    sprite->setSpriteFrame(frames.find("strip"));
    EXPECT_EQ(screen(), (Rows{"....", "....", "....", "RRGG"}));
}

TEST_F(DrawingTest, NegativeChildrenLieBehindTheirParent) {
    auto* parent = block({{0, 0}, {2, 4}}, 'R');
    parent->addChild(block({{0, 0}, {1, 4}}, 'G'), 1);
    parent->addChild(block({{0, 0}, {4, 1}}, 'W'));
    // Added last but drawn first, because its order is negative: blue shows just in the third
    // column, which the red parent leaves free. Among the others, green at 1 lies over white at 0,
    // though it was added earlier.
    parent->addChild(block({{0, 0}, {3, 4}}, 'B'), -1);
    scene->addChild(parent);
    EXPECT_EQ(screen(), (Rows{"GRB.", "GRB.", "GRB.", "GWWW"}));
}

TEST_F(DrawingTest, TranslucencyBlendsAndEdgesGetNoDarkFringe) {
    add<ColorLayer>(Color4{0, 0, 255});
    auto* veil = add<ColorLayer>(Color4{255, 0, 0, 128});
    // An alpha of 128 out of 255 gives about half of each colour: red 128, blue 255 - 128 = 127.
    EXPECT_THAT(colorAt({39, 39}), LooksLike({128, 0, 127}));

    // Gives the edge a pure red background.
    veil->setOpacity(OPAQUE);
    writeImage("edge.png", {2, 1, {PALETTE.at('R'), PALETTE.at('.')}});
    auto* edge = add<Sprite>("edge.png");
    edge->setPosition(MIDDLE);
    // Puts the border between the red and the transparent pixel exactly on the middle of the
    // screen. If the transparent pixel's black got into the smoothing, the red there would be
    // darker.
    edge->setScale(20);
    EXPECT_THAT(colorAt(MIDDLE), LooksLike({255, 0, 0}));
}

TEST_F(DrawingTest, ANineSliceStretchesItsMiddleAndKeepsItsSizeWhenResliced) {
    writeImage("panel.png", paint({"RGB", "GWG", "BGR"}));
    writeImage("other.png", paint({"YBY", "B.B", "WBW"}));
    auto* panel = add<NineSliceSprite>("panel.png");
    panel->setPosition(MIDDLE);
    // The picture has 30 pixels a side, so corners of 10 stay as they are and the middle grows
    // from 10 to 20 points, which is two cells.
    panel->setContentSize({40, 40});
    EXPECT_EQ(screen(), (Rows{"RGGB", "GWWG", "GWWG", "BGGR"}));

    panel->setImage("other.png", {{}, {40, 40}});
    EXPECT_EQ(screen(), (Rows{"YBBY", "B..B", "B..B", "WBBW"}));

    // 18 points round the middle reach from 11 to 29, so the cell centres at 15 and 25 are
    // covered. Insets of 15 on both sides would need 30 points; the corners then fill the whole
    // panel and nothing of the middle is left.
    panel->setContentSize({18, 18});
    panel->setInsets({15, 15, 15, 15});
    EXPECT_EQ(screen(), (Rows{"....", ".YY.", ".WW.", "...."}));
}

TEST_F(DrawingTest, ClippingNestsInvertsAndEndsWithItsNode) {
    // The stencils cover the lower left 3 by 3 cells, the upper right 3 by 3, and the bottom row.
    // Nested ones are cut by the outer one too: green shows in the 2 by 2 cells that the first two
    // share, and blue in the one cell of its block that lies in the bottom row and in the outer
    // stencil.
    auto* outer = add<ClippingNode>(block({{0, 0}, {3, 3}}));
    auto* inner = make<ClippingNode>(block({{1, 1}, {3, 3}}));
    auto* sibling = make<ClippingNode>(block({{0, 0}, {4, 1}}));
    outer->addChild(make<ColorLayer>(PALETTE.at('R')));
    outer->addChild(inner);
    outer->addChild(sibling);
    inner->addChild(make<ColorLayer>(PALETTE.at('G')));
    sibling->addChild(block({{2, 0}, {2, 4}}, 'B'));
    // Added outside the clipping nodes and beyond their stencils, so it shows that the clipping
    // has ended.
    scene->addChild(block({{3, 3}, {1, 1}}));
    EXPECT_EQ(screen(), (Rows{"...W", "RGG.", "RGG.", "RRB."}));

    inner->setInverted(true);
    // Green now takes what the outer stencil has outside the inner one. Blue stays on top, as the
    // sibling is drawn later.
    EXPECT_EQ(screen(), (Rows{"...W", "GRR.", "GRR.", "GGB."}));
}

TEST_F(DrawingTest, AnEmptyStencilHidesEverythingOrInvertedNothing) {
    // A sprite without an image has no area, so nothing passes the stencil.
    auto* clip = add<ClippingNode>(make<Sprite>());
    clip->addChild(make<ColorLayer>(PALETTE.at('R')));
    EXPECT_THAT(screen(), Each("...."));
    clip->setInverted(true);
    EXPECT_THAT(screen(), Each("RRRR"));
}

TEST_F(DrawingTest, AnAlphaThresholdClipsToTheStencilsShape) {
    writeImage("mask.png", paint({"W.", ".W"}));
    auto* clip = add<ClippingNode>(make<Sprite>("mask.png"));
    clip->setPosition(MIDDLE);
    // Positions count from the clipping node at the middle of the screen, so starting at -2 covers
    // all the cells.
    clip->addChild(block({{-2, -2}, {4, 4}}, 'G'));
    // Without a threshold the stencil's whole rectangle counts, its transparent cells included.
    EXPECT_EQ(screen(), (Rows{"....", ".GG.", ".GG.", "...."}));
    clip->setAlphaThreshold(0.1f);
    EXPECT_EQ(screen(), (Rows{"....", ".G..", "..G.", "...."}));
}

TEST_F(DrawingTest, AScissorIsInWorldPointsAndHoldsForItsSubtreeOnly) {
    struct Viewport : Node {
        void visit(Renderer& renderer, const Transform& parentToWorld) override {
            // Area is intersected with the scissor in force, so a nested viewport can shrink what
            // its parent allows but not widen it.
            const auto outer = renderer.getScissor();
            renderer.setScissor(outer ? outer->intersection(area) : area);
            Node::visit(renderer, parentToWorld);
            // Without putting the outer scissor back, nodes drawn after this subtree would be cut
            // as well.
            renderer.setScissor(outer);
        }
        Rect area;
    };
    // Makes a cell 20 points wide while the window stays the same, so a scissor taken in pixels
    // would cut in the wrong place. The outer area is now 3 by 2 cells, and the inner one shares
    // just the cell at column 2, second from the bottom.
    director.getView()->setFixedHeightDesignResolution({80, 80});
    auto* outer = add<Viewport>();
    auto* inner = make<Viewport>();
    outer->area = {{0, 0}, {60, 40}};
    inner->area = {{40, 20}, {40, 60}};
    outer->addChild(make<ColorLayer>(PALETTE.at('R')));
    outer->addChild(inner);
    inner->addChild(make<ColorLayer>(PALETTE.at('G')));
    scene->addChild(block({{0, 6}, {2, 2}}));
    EXPECT_EQ(screen(), (Rows{"W...", "....", "RRG.", "RRR."}));

    openWindow().setQuarterTurns(1);
    // The same picture turned clockwise: the scissors have to turn with what they cut.
    EXPECT_EQ(screen(), (Rows{"RR.W", "RR..", "RG..", "...."}));
}

TEST_F(DrawingTest, NeighboursOfOneAtlasShareADrawCallAndOffScreenSpritesCostNone) {
    frames.addAtlas("art/flag.plist");
    for (int index = 0; index < 50; ++index) {
        add<Sprite>(frames.find(index % 2 == 0 ? "top" : "corner"));
        // Lies outside the screen and has no texture. If it were drawn, it would come between two
        // sprites of the atlas and split their shared draw call.
        scene->addChild(block({{9, 9}, {1, 1}}));
    }
    director.draw();
    EXPECT_EQ(director.getRenderer().getDrawCallCount(), 1);
}

// Projects the position and hands nothing to the fragment stage, so a fragment shader that reads a
// varying cannot be linked with it.
constexpr std::string_view PASS_THROUGH = R"(
    attribute vec2 aPosition;
    uniform mat3 uProjection;
    void main() { gl_Position = vec4((uProjection * vec3(aPosition, 1.0)).xy, 0.0, 1.0); })";

TEST_F(DrawingTest, SpritesOfOneProgramKeepTheirOwnUniforms) {
    resources.write("lookup.vert", PASS_THROUGH);
    // Paints the whole sprite in one colour, taken from the upper row of the table at the place
    // Along.
    resources.write("lookup.frag", R"(
        precision mediump float;
        uniform float Along;
        uniform sampler2D Table;
        void main() { gl_FragColor = texture2D(Table, vec2(Along, 0.25)); })");
    const auto program = ShaderProgram::load("lookup");
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->hasUniform("Along"));
    EXPECT_FALSE(program->hasUniform("Across"));

    Texture* table = textures.load("art/flag.png");
    float column = 0;
    // Each sprite has its own ShaderState over one program, so a value that leaked would give two
    // columns the same colour. In the row RG, 0.25 falls on R and 0.75 on G, while 1.25 lies past
    // the edge and stays at G.
    for (const float along : {0.25f, 0.75f, 1.25f}) {
        auto* sprite = block({{column++, 0}, {1, 4}});
        sprite->setShader(make<ShaderState>(program));
        sprite->getShader()->setUniform("Along", along);
        sprite->getShader()->setUniform("Table", table);
        scene->addChild(sprite);
    }
    // A block without a shader of its own, drawn after the others, must not inherit theirs.
    scene->addChild(block({{3, 0}, {1, 4}}, 'B'));
    EXPECT_THAT(screen(), Each("RGGB"));
    table->setRepeating(true);
    // Once the table repeats, 1.25 wraps to 0.25, and the third column turns red.
    EXPECT_THAT(screen(), Each("RGRB"));
}

TEST_F(DrawingTest, AMissingOrDamagedShaderGivesNullAndOneLine) {
    for (const char* name : {"half.vert", "broken.vert", "unlinkable.vert"}) resources.write(name, PASS_THROUGH);
    resources.write("broken.frag", "void main() { nonsense }");
    resources.write("unlinkable.frag", "varying lowp vec4 vAbsent; void main() { gl_FragColor = vAbsent; }");
    // In turn: no files, a vertex stage without its fragment stage, one that does not compile, and
    // one that compiles but reads a varying the vertex stage never declares.
    for (const std::string name : {"missing", "half", "broken", "unlinkable"}) {
        EXPECT_EQ(ShaderProgram::load(name), nullptr);
        EXPECT_THAT(loggedLines(), Contains(HasSubstr("shader " + name)).Times(1));
    }
}

}  // namespace
}  // namespace stage
