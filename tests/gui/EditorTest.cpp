// The scripted message boxes and file dialogs of EditorTest.h.
#include "EditorTest.h"

namespace editor {

std::vector<Box> boxes;
std::deque<int> answers;
std::vector<wxString> dialogPresets;
std::deque<wxString> chosen;

int AnswerBox(const wxString& text, const wxString& caption, long style, wxWindow*)
{
    // Recorded before an answer is picked, so an unscripted box still shows up in the list.
    boxes.push_back({text, caption, style});
    if (answers.empty())
        return wxOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

int AnswerDialog(wxFileDialog& dialog, wxString& path)
{
    dialogPresets.push_back(dialog.GetPath());
    if (chosen.empty())
        return wxID_CANCEL;
    path = chosen.front();
    chosen.pop_front();
    // An empty entry is used up as well: with "" then "a.X68" queued, the first dialog cancels and
    // the second picks the file.
    return path.empty() ? wxID_CANCEL : wxID_OK;
}

}  // namespace editor
