// The game's save classes as the .NET side knows them. Compiled into a library named
// "Assembly-CSharp" so that the binary formatter records the same assembly name as the game.
using System;
using System.Collections.Generic;

public enum LevelStateEnum
{
    Locked = -2,
    Open = -1,
    Passed = 0,
    OneStar = 1,
    TwoStars = 2,
    ThreeStars = 3,
}

[Serializable]
public abstract class SaveGame
{
}

[Serializable]
public class Saves : SaveGame
{
    public List<LevelsData> ChaptersData;
}

[Serializable]
public class LevelsData
{
    public List<LevelStateEnum> LevelsState;
    public string name;
}
