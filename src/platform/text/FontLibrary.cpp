// FreeType and HarfBuzz behind FontLibrary. Each file is read once into a HarfBuzz blob that
// FreeType rasterises from, so both libraries see the same bytes.
#include "platform/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>

namespace engine {

namespace {

// Opens the four faces, then shapes runs with HarfBuzz and draws single glyphs with FreeType. Open
// must succeed first; it fills one LoadedFace per FontFace, which the other calls look up by enum
// value. Both libraries open face 0 of the same bytes, so a glyph id from Shape can go straight to
// Rasterize. Shape calls share one buffer and each face's current scale, so they must not overlap.
constexpr float kFixed26_6 = 64.0f;

// The FreeType face reads straight out of the blob's memory, so the blob has to outlive ftFace.
struct LoadedFace {
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    FT_Face ftFace = nullptr;
    int fontSize = 0;  // the pixel size hbFont is scaled to, 0 for none yet
    float unitsPerEm = 1000;
    float ascender = 0;  // font units
    float descender = 0;
    float lineGap = 0;
};

// HB_SCRIPT_INVALID means "leave the script unset", which lets HarfBuzz guess it from the text.
// Common is a real value, so the guess does not replace it and the Arabic joining stays off.
hb_script_t ScriptFor(FontLibrary::RunScript script) {
    switch (script) {
        case FontLibrary::RunScript::Arabic: return HB_SCRIPT_ARABIC;
        case FontLibrary::RunScript::AsStored: return HB_SCRIPT_COMMON;
        case FontLibrary::RunScript::Detect: break;
    }
    return HB_SCRIPT_INVALID;
}

}  // namespace

struct FontLibrary::Impl {
    FT_Library ft = nullptr;
    std::array<LoadedFace, kFontFaceCount> faces{};
    hb_buffer_t* buffer = nullptr;
    hb_language_t farsi = hb_language_from_string("fa", -1);

    // Also cleans up after a failed Open, when some faces are empty or half loaded: the HarfBuzz
    // destroy calls accept null, the FreeType ones are guarded here. Each FreeType face goes
    // before its blob, and the library goes last.
    ~Impl() {
        for (LoadedFace& face : faces) {
            if (face.ftFace) FT_Done_Face(face.ftFace);
            hb_font_destroy(face.hbFont);
            hb_face_destroy(face.hbFace);
            hb_blob_destroy(face.blob);
        }
        hb_buffer_destroy(buffer);
        if (ft) FT_Done_FreeType(ft);
    }

    LoadedFace& Face(FontFace face) { return faces[static_cast<size_t>(face)]; }
    const LoadedFace& Face(FontFace face) const { return faces[static_cast<size_t>(face)]; }

    // On failure the entry keeps whatever was already created; the destructor releases it.
    bool Load(FontFace which, const std::string& path, std::string& error) {
        LoadedFace& face = Face(which);
        face.blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (!face.blob) {
            error = "cannot read font file " + path;
            return false;
        }
        unsigned int size = 0;
        const char* data = hb_blob_get_data(face.blob, &size);
        // FreeType does not copy this memory, it keeps reading from it.
        if (FT_New_Memory_Face(ft, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(size), 0,
                               &face.ftFace) != 0) {
            face.ftFace = nullptr;
            error = "not a usable font file: " + path;
            return false;
        }
        face.hbFace = hb_face_create(face.blob, 0);
        face.hbFont = hb_font_create(face.hbFace);
        face.unitsPerEm = static_cast<float>(hb_face_get_upem(face.hbFace));
        hb_font_extents_t extents{};
        hb_font_get_h_extents(face.hbFont, &extents);  // the default scale is one unit per font unit
        face.ascender = static_cast<float>(extents.ascender);
        // HarfBuzz reports the descender as negative below the baseline, while FontMetrics wants a
        // positive distance: -240 becomes 240. These extents must be read before the first
        // ScaleTo, which changes their unit.
        face.descender = static_cast<float>(-extents.descender);
        face.lineGap = static_cast<float>(extents.line_gap);
        return true;
    }

    // HarfBuzz positions come out in the unit of the scale, so 64 steps per pixel keep fractions:
    // 16 pixels give a scale of 1024, and an advance of 640 then means 10 pixels.
    void ScaleTo(LoadedFace& face, int pixelSize) {
        if (face.fontSize == pixelSize) return;
        const int scale = pixelSize * static_cast<int>(kFixed26_6);
        hb_font_set_scale(face.hbFont, scale, scale);
        face.fontSize = pixelSize;
    }
};

FontLibrary::FontLibrary(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontLibrary::~FontLibrary() = default;

std::unique_ptr<FontLibrary> FontLibrary::Open(const FontFiles& files, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->ft) != 0) {
        impl->ft = nullptr;
        error = "FreeType failed to start";
        return nullptr;
    }
    impl->buffer = hb_buffer_create();
    // Loading stops at the first failure, so error names that file.
    const bool loaded = impl->Load(FontFace::Latin, files.latin, error) &&
                        impl->Load(FontFace::LatinBold, files.latinBold, error) &&
                        impl->Load(FontFace::Arabic, files.arabic, error) &&
                        impl->Load(FontFace::ArabicBold, files.arabicBold, error);
    if (!loaded) return nullptr;
    return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(impl)));
}

bool FontLibrary::HasGlyph(FontFace face, char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    // A plain character map lookup without shaping, so the font's current scale does not matter.
    return hb_font_get_nominal_glyph(impl_->Face(face).hbFont, codePoint, &glyph) != 0;
}

// Works from the stored font units and leaves hbFont's scale alone. With 1000 units per em at 16
// pixels, an ascender of 900 becomes 14.4.
FontMetrics FontLibrary::Metrics(FontFace which, int pixelSize) const {
    const LoadedFace& face = impl_->Face(which);
    const float perUnit = static_cast<float>(pixelSize) / face.unitsPerEm;
    return FontMetrics{face.ascender * perUnit, face.descender * perUnit, face.lineGap * perUnit};
}

void FontLibrary::Shape(const Run& run, std::vector<ShapedGlyph>& out) {
    LoadedFace& face = impl_->Face(run.face);
    impl_->ScaleTo(face, run.pixelSize);
    hb_buffer_t* buffer = impl_->buffer;
    // Also forgets the previous run's direction, script and language; otherwise the guess below
    // would find them already set.
    hb_buffer_clear_contents(buffer);
    // Zero-width characters and the like still influence shaping but leave no glyph, so a run may
    // yield fewer glyphs than it has code points.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Passing the paragraph with an offset makes clusters paragraph indices: a run with start 5
    // and length 3 gets clusters from 5 to 7.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.paragraph),
                        static_cast<int>(run.paragraphLength), static_cast<unsigned int>(run.start),
                        static_cast<int>(run.length));
    hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    const hb_script_t script = ScriptFor(run.script);
    if (script != HB_SCRIPT_INVALID) hb_buffer_set_script(buffer, script);
    // The language lets the font choose its Persian letter and digit forms where it has them.
    if (run.script == RunScript::Arabic) hb_buffer_set_language(buffer, impl_->farsi);
    hb_buffer_guess_segment_properties(buffer);  // fills only what is still unset
    hb_shape(face.hbFont, buffer, nullptr, 0);

    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned int i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds the glyph id and no longer a character.
        out.push_back(ShapedGlyph{infos[i].codepoint, infos[i].cluster,
                                  static_cast<float>(positions[i].x_advance) / kFixed26_6,
                                  static_cast<float>(positions[i].x_offset) / kFixed26_6,
                                  static_cast<float>(positions[i].y_offset) / kFixed26_6, run.face});
    }
}

bool FontLibrary::Rasterize(FontFace which, uint32_t glyphId, int pixelSize, GlyphBitmap& out) {
    FT_Face face = impl_->Face(which).ftFace;
    // A width of 0 means "same as the height". FreeType keeps its own size, apart from ScaleTo, so
    // it is set on each call.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Light hinting snaps only vertically, so the unhinted advances HarfBuzz gives still fit the bitmaps.
    if (FT_Load_Glyph(face, glyphId, FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // GlyphBitmap holds one coverage byte per pixel, so other formats are refused. A blank glyph
    // such as a space has no pixels and passes in any mode.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.width > 0) return false;
    out = GlyphBitmap{bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                      bitmap.pitch, face->glyph->bitmap_left, face->glyph->bitmap_top};
    return true;
}

}  // namespace engine
