#pragma once

// The push limits of a level's three stars, as the level file gives them: at most `threeStars`
// pushes win three stars, at most `twoStars` two, at most `oneStar` one, more win none.
struct StarScore
{
    int threeStars = 0;
    int twoStars = 0;
    int oneStar = 0;

    // The stars a finished level with `pushCount` pushes wins, 0 to 3.
    int StarsFor(int pushCount) const
    {
        if (pushCount <= threeStars)
            return 3;
        if (pushCount <= twoStars)
            return 2;
        if (pushCount <= oneStar)
            return 1;
        return 0;
    }
};
