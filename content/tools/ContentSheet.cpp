// quendralvoss-content-sheet: renders generated resources into one PNG for
// looking at them (under Xvfb where there is no display).
//   meshes   <res> <out.png> <columns> <tile px> "<mesh>[:<texture>] ..." [frame] [yaw] [pitch]
//   pictures <res> <out.png> <columns> <tile px> "<name> ..."   (names as in res/, e.g. 84 or 0/65)
// Meshes are lit from above, culled as the game culls, framed to their size;
// pictures are drawn over a paper colour so their alpha shows.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content/Image.h"
#include "content/PngWriter.h"
#include "engine/MeshFileLayout.h"
#include "engine/Scramble.h"

namespace {

// Reads the whole file one byte at a time and runs the bytes through unscrambleBuffer before
// returning them; a file that cannot be opened gives an empty vector, which callers take as
// unreadable.
std::vector<uint8_t> readResource(const std::string& path) {
    std::vector<uint8_t> d;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return d;
    int c;
    while ((c = std::fgetc(f)) != EOF) d.push_back(uint8_t(c));
    std::fclose(f);
    unscrambleBuffer(d.data(), uint32_t(d.size()));
    return d;
}

// Splits on single spaces only, so a tab stays inside a word; the q > p test drops empty words, so
// "84  0/65 " gives just "84" and "0/65".
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    size_t p = 0;
    while (p < s.size()) {
        size_t q = s.find(' ', p);
        if (q == std::string::npos) q = s.size();
        if (q > p) out.push_back(s.substr(p, q - p));
        p = q + 1;
    }
    return out;
}

// Per-vertex data of a mesh file: uv holds two floats a vertex, and positions and normals hold one
// vector per keyframe with three floats a vertex.
struct MeshData {
    int vertices = 0;
    std::vector<float> uv;
    std::vector<std::vector<float>> positions, normals;
};

// Decodes in file order: the magic, the vertex count, the uv pairs, the frame count, then per
// frame a leading word, the positions as fixed-point words and the normals as one signed byte per
// float. It succeeds when at least one frame was read.
bool parseMesh(const std::vector<uint8_t>& d, MeshData& m) {
    if (d.size() < size_t(kMeshMagicBytes + kMeshCountBytes)) return false;
    if (std::memcmp(d.data(), kMeshMagic, kMeshMagicBytes) != 0) return false;
    size_t at = kMeshMagicBytes;
    // Once at passes the end, every later word reads as 0 but at still advances, so a short file
    // yields zeros rather than reading outside d.
    auto next = [&]() {
        int32_t v = 0;
        if (at + kMeshWordBytes <= d.size()) std::memcpy(&v, &d[at], kMeshWordBytes);
        at += kMeshWordBytes;
        return v;
    };
    m.vertices = next();
    for (int i = 0; i < 2 * m.vertices; ++i) {
        const float value = next() * kMeshFixedPointUnit;
        // Odd indices are each vertex's second coordinate and are flipped, so a stored 0.25
        // becomes 0.75.
        m.uv.push_back(i % 2 ? 1.0f - value : value);
    }
    const int frames = next();
    // The at < d.size() test stops at the first frame that would start past the data, so a
    // truncated file keeps only the frames that began inside it.
    for (int f = 0; f < frames && at < d.size(); ++f) {
        // The word ahead of each frame's positions is read and discarded.
        next();
        std::vector<float> p(size_t(m.vertices) * 3), n(size_t(m.vertices) * 3);
        for (float& x : p) x = next() * kMeshFixedPointUnit;
        for (float& x : n) x = at < d.size() ? meshNormalToFloat(int8_t(d[at++])) : 0.0f;
        m.positions.push_back(p);
        m.normals.push_back(n);
    }
    return !m.positions.empty();
}

// Decodes a scrambled picture from memory; passing 0 to IMG_Load_RW leaves the stream to be closed
// here, and d outlives the decode. Null means an empty file or a failed decode.
SDL_Surface* decodePicture(const std::string& path) {
    std::vector<uint8_t> d = readResource(path);
    if (d.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromMem(d.data(), int(d.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return s;
}

GLuint uploadPicture(const std::string& path) {
    SDL_Surface* s = decodePicture(path);
    if (!s) return 0;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Four bytes a pixel is taken as RGBA and anything else as RGB.
    const GLenum format = s->format->BytesPerPixel == 4 ? GL_RGBA : GL_RGB;
    // With unpack alignment 1, RGB rows whose width is not a multiple of four are not read as
    // padded.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), s->w, s->h, 0, format, GL_UNSIGNED_BYTE, s->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    SDL_FreeSurface(s);
    return t;
}

// Returns false if the file cannot be opened, if fewer bytes are written than encoded, or if
// closing fails; fclose is the first operand, so it runs even after a short write.
bool savePng(const Image& img, const char* path) {
    const std::vector<uint8_t> png = encodePng(img);
    FILE* o = std::fopen(path, "wb");
    if (!o) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), o) == png.size();
    return std::fclose(o) == 0 && ok;
}

// Draws each listed mesh into its own tile of one OpenGL window, reads the window back and saves
// it; returns 0 on success and 1 if SDL cannot open the window or the PNG cannot be saved. An
// unreadable mesh leaves its tile in the clear colour.
int meshSheet(const std::string& res, const char* out, int cols, int tile, const std::vector<std::string>& items,
              int frame, float yawDeg, float pitchDeg) {
    // Rounds up: 5 items in 3 columns give 2 rows.
    const int rows = int((items.size() + size_t(cols) - 1) / size_t(cols));
    const int w = cols * tile, h = rows * tile;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(w, h, 24, SDL_OPENGL)) return 1;
    glClearColor(0.15f, 0.15f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Normals decoded from bytes need not be unit length; GL_NORMALIZE rescales them before
    // lighting.
    glEnable(GL_NORMALIZE);
    const float ambient[] = {0.35f, 0.35f, 0.35f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    for (size_t k = 0; k < items.size(); ++k) {
        int meshNumber = 0, texture = 0;
        // "12" gives mesh 12 and no texture, "12:7" mesh 12 with texture 7; an item that does not
        // start with a number leaves mesh 0.
        std::sscanf(items[k].c_str(), "%d:%d", &meshNumber, &texture);
        MeshData m;
        if (!parseMesh(readResource(res + "/" + std::to_string(meshNumber) + ".dat"), m)) {
            std::fprintf(stderr, "mesh %d unreadable\n", meshNumber);
            continue;
        }
        // The requested frame is clamped to the frames read: -3 gives 0, and 9 with 4 frames gives
        // 3. parseMesh succeeding guarantees at least one frame.
        const size_t f = std::min(size_t(std::max(frame, 0)), m.positions.size() - 1);
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (int i = 0; i < m.vertices; ++i)
            for (int c = 0; c < 3; ++c) {
                lo[c] = std::min(lo[c], m.positions[f][size_t(i) * 3 + size_t(c)]);
                hi[c] = std::max(hi[c], m.positions[f][size_t(i) * 3 + size_t(c)]);
            }
        float centre[3], radius = 0;
        for (int c = 0; c < 3; ++c) {
            centre[c] = (lo[c] + hi[c]) / 2;
            // The radius is half the longest side of the box: a 2 by 4 by 1 box gives 2, widened
            // by 1.8 to 3.6. The 1e-3 floor keeps the near and far planes apart for a mesh of zero
            // size.
            radius = std::max(radius, (hi[c] - lo[c]) / 2);
        }
        radius = std::max(radius * 1.8f, 1e-3f);
        // OpenGL counts viewport rows from the bottom, so the tile in row r from the top starts at
        // h - (r + 1) * tile: with tiles of 128 and 2 rows, item 0 starts at y = 128.
        glViewport(int(k % size_t(cols)) * tile, h - int(k / size_t(cols) + 1) * tile, tile, tile);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(40, 1, radius * 0.1, radius * 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Degrees become radians. The eye sits 2.2 radii from the centre with z up; yaw 0 and
        // pitch 0 put it along +x, and a positive yaw swings it towards -y.
        const float yaw = yawDeg * 0.0174533f, pitch = pitchDeg * 0.0174533f, d = radius * 2.2f;
        gluLookAt(centre[0] + d * std::cos(pitch) * std::cos(yaw), centre[1] - d * std::cos(pitch) * std::sin(yaw),
                  centre[2] + d * std::sin(pitch), centre[0], centre[1], centre[2], 0, 0, 1);
        // A w of 0 makes the light directional. Set after gluLookAt, it is transformed by the
        // view, so it stays fixed to the scene and falls mostly from +z.
        const float light[] = {0.3f, -0.5f, 1, 0};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        // Each tile uploads its own texture and deletes it after drawing; texture 0 or a failed
        // upload draws untextured.
        const GLuint t = texture > 0 ? uploadPicture(res + "/" + std::to_string(texture) + ".dat") : 0;
        if (t) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, t);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        // Vertices are sent in file order, and each three form one triangle.
        glBegin(GL_TRIANGLES);
        for (int i = 0; i < m.vertices; ++i) {
            glNormal3fv(&m.normals[f][size_t(i) * 3]);
            glTexCoord2fv(&m.uv[size_t(i) * 2]);
            glVertex3fv(&m.positions[f][size_t(i) * 3]);
        }
        glEnd();
        if (t) glDeleteTextures(1, &t);
    }
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 3);
    // Pack alignment 1 keeps rows of w * 3 bytes unpadded, matching the size of px.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    Image img(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // glReadPixels returns the bottom row first, so source rows are flipped to put row 0
            // of the image at the top.
            const uint8_t* p = &px[(size_t(h - 1 - y) * size_t(w) + size_t(x)) * 3];
            img.set(x, y, V3(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f));
        }
    SDL_Quit();
    return savePng(img, out) ? 0 : 1;
}

// Composes the sheet in software without OpenGL: each picture is scaled by nearest sampling into
// its tile less a 2-pixel border, and blended by its alpha over the paper colour. An unreadable
// picture leaves its tile in the background colour.
int pictureSheet(const std::string& res, const char* out, int cols, int tile, const std::vector<std::string>& names) {
    const int rows = int((names.size() + size_t(cols) - 1) / size_t(cols));
    Image img(cols * tile, rows * tile, false);
    img.fill(V3(0.2f, 0.2f, 0.25f));
    const V3 paper(0.85f, 0.8f, 0.7f);
    for (size_t k = 0; k < names.size(); ++k) {
        SDL_Surface* s = decodePicture(res + "/" + names[k] + ".dat");
        if (!s) {
            std::fprintf(stderr, "picture %s unreadable\n", names[k].c_str());
            continue;
        }
        const int bpp = s->format->BytesPerPixel, ox = int(k % size_t(cols)) * tile, oy = int(k / size_t(cols)) * tile;
        for (int y = 0; y < tile - 4; ++y)
            for (int x = 0; x < tile - 4; ++x) {
                // Nearest sampling: with tile 68 the drawn area is 64 pixels, so in a
                // 128-pixel-tall picture y = 10 reads row 20. Rows are stepped by pitch, not by
                // width.
                const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + (y * s->h / (tile - 4)) * s->pitch +
                                   (x * s->w / (tile - 4)) * bpp;
                // Only four-byte pixels carry alpha; other pictures are drawn opaque.
                const float a = bpp == 4 ? p[3] / 255.0f : 1.0f;
                img.set(ox + 2 + x, oy + 2 + y, lerp(paper, V3(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f), a));
            }
        SDL_FreeSurface(s);
    }
    return savePng(img, out) ? 0 : 1;
}

}  // namespace

// Fewer than six arguments print usage and exit with 2. Any mode other than "pictures" draws
// meshes. Columns are raised to at least 1 and tiles to at least 16, so pictureSheet always
// divides by a positive tile - 4. Frame, yaw and pitch default to 0, 35 and 25.
int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s meshes|pictures <res> <out.png> <columns> <tile> \"<items>\" [frame yaw pitch]\n",
                     argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const int cols = std::max(1, std::atoi(argv[4])), tile = std::max(16, std::atoi(argv[5]));
    const std::vector<std::string> items = words(argv[6]);
    if (mode == "pictures") return pictureSheet(argv[2], argv[3], cols, tile, items);
    return meshSheet(argv[2], argv[3], cols, tile, items, argc > 7 ? std::atoi(argv[7]) : 0,
                     argc > 8 ? float(std::atof(argv[8])) : 35.0f, argc > 9 ? float(std::atof(argv[9])) : 25.0f);
}
