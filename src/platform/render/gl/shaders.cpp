/*
 * Turns shader files into linked programs and puts a material's values and switches on the device.
 * ProgramOf builds a program when a shader is first asked for with a given set of features,
 * through ReadSource, Link and Inspect, and keeps it for later calls. A file that is missing or
 * does not compile or link raises a runtime_error, which ProgramOf logs and turns into null. Use
 * and StillPrint look values up through the same ValueOf, so that the print sums up what the
 * device is given.
 */
#include "platform/render/gl/shaders.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/gl/still_picture.h"
#include "platform/text.h"

namespace quib {
namespace {

// A name's place is the number of its bit in ShaderFeature, so both must keep the same order:
// features 5, bits 0 and 2, define INSTANCED and SHADOWS.
constexpr std::array kFeatureNames = {"INSTANCED", "SKINNED", "SHADOWS"};

std::string ReadSource(const std::string& file) {
    const std::optional<std::string> text = Files::Read(Files::Resource("shaders") / file);
    if (!text) throw std::runtime_error(fmt::format("there is no file {}", file));
    std::string source;
    for (const std::string& line : Split(*text, '\n')) {
        // The name between the quotes is looked up from the shaders folder, not from beside the
        // file that includes it.
        source += line.starts_with("#include") ? ReadSource(Split(line, '"').at(1)) : line + "\n";
    }
    return source;
}

void Check(GLuint object, GLenum statusKind, decltype(&glGetShaderiv) getStatus,
           decltype(&glGetShaderInfoLog) getLog) {
    GLint isGood = GL_FALSE;
    getStatus(object, statusKind, &isGood);
    if (isGood) return;
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string(Trim(log.data())));
}

GLuint Link(const std::string& shader, unsigned features) {
    std::string defines;
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    const std::string body = ReadSource(shader + ".glsl");
    const GLuint program = glCreateProgram();
    for (const auto& [kind, name] :
         {std::pair(GL_VERTEX_SHADER, "VERTEX"), {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
        // GLSL wants #version ahead of all else, so the defines follow it, and the files must not
        // bring one of their own.
        const std::string source =
            fmt::format("#version 300 es\n#define {}\n{}{}", name, defines, body);
        const char* text = source.c_str();
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &text, nullptr);
        glCompileShader(stage);
        glAttachShader(program, stage);
        // While attached, a stage is only marked for deletion, so Check can still read its status
        // and log.
        glDeleteShader(stage);
        Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    }
    glLinkProgram(program);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    return program;
}

GlProgram Inspect(GLuint name) {
    GlProgram program{name, glGetUniformLocation(name, "toWorld"),
                      glGetUniformLocation(name, "bones"), glGetUniformLocation(name, "frameTime")};
    // glUniform1i acts on the program in use. The unit then stays with the program, so once is
    // enough; a shader without shadowMap gives location -1, which the call ignores.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "shadowMap"), kShadowUnit);
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> uniform{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, uniform.size(), nullptr, &size, &type, uniform.data());
        if (uniform[0] == '_')
            program.properties.push_back(
                {uniform.data(), glGetUniformLocation(name, uniform.data()), type});
    }
    return program;
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

/// The material's own value of a uniform, or else the one that all share.
const Material::Value& ValueOf(const Material& material, const std::string& name) {
    static const Material::Value kUnset = 0.0f;
    if (const auto own = material.values.find(name); own != material.values.end())
        return own->second;
    if (const auto global = Material::globals.find(name); global != Material::globals.end())
        return global->second;
    return kUnset;
}

}  // namespace

const GlProgram* GlShaders::ProgramOf(const Material& material, unsigned features) {
    // The lookup adds an empty entry if there is none, and a name of 0 marks it as not built. Map
    // entries never move, so the returned pointer outlasts later additions.
    GlProgram& program = programs[material.shader][features];
    if (!program.name) {
        // Failure is noted by shader, not by feature set: after one, no further set is tried,
        // while those already linked are still returned.
        if (std::ranges::count(brokenShaders, material.shader) > 0) return nullptr;
        try {
            program = Inspect(Link(material.shader, features));
        } catch (const std::runtime_error& error) {
            Log::Failure("The shader \"{}\" cannot be used: {}", material.shader, error.what());
            brokenShaders.push_back(material.shader);
            return nullptr;
        }
    }
    return &program;
}

std::optional<uint64_t> GlShaders::StillPrint(const Material& material, unsigned features) {
    const GlProgram* program = ProgramOf(material, features);
    if (!program || program->time >= 0) return std::nullopt;
    Print print;
    print.Add(program->name).Add(material.isTwoSided).Add(material.testsDepth).Add(material.blend);
    for (const GlProgram::Property& property : program->properties) {
        const Material::Value& value = ValueOf(material, property.name);
        // The kind of value counts too, so that equal bytes of two kinds add different input.
        print.Add(value.index());
        std::visit(
            [&]<class T>(const T& given) {
                if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
                    print.Add(given ? assets.RevisionOf(*given) : 0);
                } else {
                    print.Add(given);
                }
            },
            value);
    }
    return print.Value();
}

const GlProgram* GlShaders::Use(const Material& material, unsigned features) {
    const GlProgram* found = ProgramOf(material, features);
    if (!found) return nullptr;
    const GlProgram& program = *found;
    glUseProgram(program.name);
    if (program.time >= 0) glUniform1f(program.time, static_cast<float>(Time::Now()));
    SetProperties(program, material);
    Switch(GL_CULL_FACE, !material.isTwoSided);
    Switch(GL_DEPTH_TEST, material.testsDepth);
    Switch(GL_BLEND, material.blend != Blend::Opaque);
    // See-through things leave the depth alone, or they would hide what is drawn behind them
    // later.
    glDepthMask(material.blend == Blend::Opaque);
    // With a source alpha of 0.25, plain blending gives a quarter of the new colour plus 0.75 of
    // the old, and additive a quarter of the new plus all of the old.
    glBlendFuncSeparate(GL_SRC_ALPHA,
                        material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    return &program;
}

void GlShaders::SetProperties(const GlProgram& program, const Material& material) {
    int unit = kFirstMaterialUnit;
    for (const auto& [name, location, type] : program.properties) {
        const Material::Value* value = &ValueOf(material, name);

        if (type == GL_FLOAT) {
            glUniform1f(location,
                        std::holds_alternative<float>(*value) ? std::get<float>(*value) : 0);
        } else if (type == GL_FLOAT_VEC4) {
            Vector4 vector = kWhite.Rgba();
            if (const auto* color = std::get_if<Color>(value)) vector = color->Rgba();
            if (const auto* given = std::get_if<Vector4>(value)) vector = *given;
            glUniform4fv(location, 1, &vector.x);
        } else {
            // Whatever is neither float nor vec4 is taken for a sampler, and each takes the next
            // unit in the order of the properties.
            const auto* texture = std::get_if<std::shared_ptr<Texture>>(value);
            Texture& standIn = type == GL_SAMPLER_CUBE ? clearCube : white;
            assets.Bind(texture && *texture ? **texture : standIn, unit);
            glUniform1i(location, unit++);
        }
    }
}

}  // namespace quib
