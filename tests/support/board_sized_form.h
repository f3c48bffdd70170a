#pragma once
// A window the size of the duel board with as many controls: 100 labels, 30 pictures and 20
// buttons. The front-end tests and the sync benchmark use it.
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"

namespace vantor::testing {

struct BoardSizedForm : platform::Form {
    std::vector<std::unique_ptr<platform::Control>> parts;
    BoardSizedForm() : Form("BoardSizedForm") {
        for (int i = 0; i < 100; ++i)
            parts.push_back(std::make_unique<platform::Label>(this, "L", i));
        for (int i = 0; i < 30; ++i)
            parts.push_back(std::make_unique<platform::PictureBox>(this, "P", i));
        for (int i = 0; i < 20; ++i)
            parts.push_back(std::make_unique<platform::CommandButton>(this, "B", i));
    }
    void Design() override {
        Width = 800;
        Height = 600;
        for (size_t i = 0; i < parts.size(); ++i) {
            parts[i]->Move(static_cast<int>(i % 10) * 80, static_cast<int>(i / 10) * 38, 75, 34);
            parts[i]->Caption = "Part " + std::to_string(i);
        }
    }
};

}  // namespace vantor::testing
