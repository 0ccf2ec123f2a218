"""The record of one question, shared by every bank module."""


def q(n, letters, text, answers, explanation="", picture="", **extra):
    """One question. letters: the correct letters as a list.

    extra may hold:
      head_letters    the compact letters of the head line as written
      letters_line    the letters line as written
      no_picture_line True when the explanation is directly followed by the
                      next head line (the question then has no picture)
    """
    item = dict(n=n, letters=letters, text=text, answers=answers,
                explanation=explanation, picture=picture)
    item.update(extra)
    return item
