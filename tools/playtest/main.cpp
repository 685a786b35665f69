/*
 * Runs the game as a command-line tool: it turns the arguments into options, builds one driver
 * from them, then feeds it standard input line by line and prints what it answers. Bad arguments
 * and failed storage end the run before any command is read, with a message on the error stream,
 * so standard output is left to the answers.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Faults.h"
#include "engine/storage/StorageError.h"
#include "playtest/Driver.h"

// Reads one command a line and answers each with one line of JSON. Exits 0 at the end of its input if there was no
// fault.
int main(int argc, char** argv) {
    CLI::App app("The whole game with no window, driven by one command a line.", "playtest");
    playtest::Options options;
    std::string size = "1280x720";
    std::string date;
    app.add_option("--seed", options.seed, "Seed of the run's random generator");
    app.add_option("--data-dir", options.dataDir, "Where the save, the log and the events go (default: a fresh one)");
    app.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT");
    app.add_option("--date", date, "The calendar's start, \"YYYY-MM-DD HH:MM:SS\"");
    app.add_option("--scene", options.scene, "Open this scene instead of the boot scene");
    app.add_flag("--draw", options.drawEveryFrame, "Draw every frame, as a window does");
    CLI11_PARSE(app, argc, argv);

    // Both numbers must be read and be at least 1: "1280" alone yields one and is refused, as is
    // "0x720".
    if (std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2 || options.size.x < 1 ||
        options.size.y < 1) {
        std::cerr << "playtest: --size takes WIDTHxHEIGHT, such as 1280x720\n";
        return 2;
    }
    if (!date.empty()) {
        options.date = Moment::Parse(date);
        if (!options.date) {
            std::cerr << "playtest: --date takes \"YYYY-MM-DD HH:MM:SS\"\n";
            return 2;
        }
    }

    // Declared outside the try so the driver outlives it; the handlers cover only its
    // construction, not the commands.
    std::unique_ptr<playtest::Driver> started;
    try {
        started = std::make_unique<playtest::Driver>(options);
    } catch (const StorageError& error) {
        std::cerr << "playtest: " << error.what() << "\n";
        return 1;
    } catch (const std::out_of_range& unknown) {
        // A --scene that names no scene.
        std::cerr << "playtest: " << unknown.what() << "\n";
        return 2;
    }
    playtest::Driver& driver = *started;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string answer = driver.Execute(line);
        if (answer.empty()) continue;
        // endl flushes, so a program waiting on the other end of a pipe gets each answer before it
        // sends the next command.
        std::cout << answer << std::endl;
    }
    return Faults::Count() == 0 ? 0 : 1;
}
