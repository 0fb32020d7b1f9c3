// The floor for the game's cold start and memory: an SDL2 window with the
// same OpenGL ES 3.0 context the game asks for, cleared and swapped once.
// Prints one JSON line when that frame is done (the cold-start launcher
// times the process up to it) and its peak resident memory.
//   pawdo_bare_window              cleared only
//   pawdo_bare_window --triangle   one triangle drawn too, by the smallest
//                                  program: the floor for a frame that draws
//                                  anything (the driver compiles its code then)
#include <sys/resource.h>

#include <SDL.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>

namespace {

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One program, one vertex stream, one triangle across the window.
void drawTriangle() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compiled(GL_VERTEX_SHADER, "#version 300 es\n"
                                                       "layout(location = 0) in vec2 a_position;\n"
                                                       "out vec4 v_colour;\n"
                                                       "void main() {\n"
                                                       "    v_colour = vec4(a_position * 0.5 + 0.5, 0.5, 1.0);\n"
                                                       "    gl_Position = vec4(a_position, 0.0, 1.0);\n"
                                                       "}\n"));
    glAttachShader(program, compiled(GL_FRAGMENT_SHADER, "#version 300 es\n"
                                                         "precision mediump float;\n"
                                                         "in vec4 v_colour;\n"
                                                         "out vec4 o_colour;\n"
                                                         "void main() { o_colour = v_colour; }\n"));
    glLinkProgram(program);
    glUseProgram(program);
    const float corners[] = {-1, -1, 1, -1, 0, 1};
    GLuint buffer = 0, vertexArray = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

int main(int argc, char** argv) {
    const bool triangle = argc > 1 && std::strcmp(argv[1], "--triangle") == 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare window: no display: %s\n", SDL_GetError());
        return 4;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare window: no OpenGL ES 3.0 window: %s\n", SDL_GetError());
        return 4;
    }
    SDL_GL_SetSwapInterval(1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (triangle) drawTriangle();
    SDL_GL_SwapWindow(window);
    glFinish();
    std::printf("{\"figure\":\"first frame\",\"program\":\"bare window%s\"}\n", triangle ? " with a triangle" : "");
    std::fflush(stdout);
    std::printf("{\"figure\":\"peak resident memory\",\"MB\":%.1f}\n", peakResidentMegabytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
