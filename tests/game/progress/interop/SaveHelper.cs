// Interop peer for the save file tests: writes and reads save files with the .NET binary
// formatter, exchanging chapter lists as the cloud text {"Items":[{"LevelsState":[..],"name":".."}]}.
//
//   write FILE TEXT [--spare N] [--shared-name NAME]
//       TEXT is the cloud text or "null" (absent chapter list). --spare N gives every list a
//       capacity N above its count; --shared-name gives every chapter the same string instance.
//   read FILE [--capacities]
//       prints the cloud text (or "null"); --capacities prints the capacity of every list as
//       a second line: the chapter list's first, then each chapter's.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class SaveHelper
{
    public static int Main(string[] args)
    {
        try
        {
            if (args.Length >= 3 && args[0] == "write")
                return Write(args);
            if (args.Length >= 2 && args[0] == "read")
                return Read(args);
            Console.Error.WriteLine("usage: write FILE TEXT [--spare N] [--shared-name NAME] | read FILE [--capacities]");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static int Write(string[] args)
    {
        int spare = 0;
        string sharedName = null;
        for (int i = 3; i + 1 < args.Length; i += 2)
        {
            if (args[i] == "--spare")
                spare = int.Parse(args[i + 1]);
            else if (args[i] == "--shared-name")
                sharedName = new StringBuilder(args[i + 1]).ToString();
            else
                throw new ArgumentException("unknown option " + args[i]);
        }
        var saves = new Saves();
        saves.ChaptersData = CloudText.Parse(args[2], spare);
        if (sharedName != null && saves.ChaptersData != null)
        {
            foreach (var chapter in saves.ChaptersData)
                chapter.name = sharedName;
        }
        using (var stream = File.Create(args[1]))
            new BinaryFormatter().Serialize(stream, saves);
        return 0;
    }

    static int Read(string[] args)
    {
        object root;
        using (var stream = File.OpenRead(args[1]))
            root = new BinaryFormatter().Deserialize(stream);
        var saves = root as Saves;
        if (saves == null)
            throw new InvalidDataException("root is not Saves");
        Console.WriteLine(CloudText.Format(saves.ChaptersData));
        if (args.Length > 2 && args[2] == "--capacities")
            Console.WriteLine(Capacities(saves.ChaptersData));
        return 0;
    }

    static string Capacities(List<LevelsData> chapters)
    {
        if (chapters == null)
            return "null";
        var parts = new List<string>();
        parts.Add(chapters.Capacity.ToString());
        foreach (var chapter in chapters)
            parts.Add(chapter.LevelsState == null ? "null" : chapter.LevelsState.Capacity.ToString());
        return string.Join(" ", parts.ToArray());
    }
}

// Just enough JSON for the cloud text: the tests only hand it well-formed input.
public static class CloudText
{
    public static string Format(List<LevelsData> chapters)
    {
        if (chapters == null)
            return "null";
        var text = new StringBuilder("{\"Items\":[");
        for (int c = 0; c < chapters.Count; ++c)
        {
            if (c > 0)
                text.Append(',');
            var chapter = chapters[c];
            text.Append("{\"LevelsState\":[");
            for (int l = 0; l < chapter.LevelsState.Count; ++l)
            {
                if (l > 0)
                    text.Append(',');
                text.Append((int)chapter.LevelsState[l]);
            }
            text.Append("],\"name\":\"").Append(chapter.name ?? "").Append("\"}");
        }
        return text.Append("]}").ToString();
    }

    public static List<LevelsData> Parse(string text, int spare)
    {
        if (text.Trim() == "null")
            return null;
        var reader = new Reader(text);
        reader.Expect("{\"Items\":[");
        var chapters = new List<LevelsData>();
        while (!reader.TryTake(']'))
        {
            reader.TryTake(',');
            reader.Expect("{\"LevelsState\":[");
            var levels = new List<LevelStateEnum>();
            while (!reader.TryTake(']'))
            {
                reader.TryTake(',');
                levels.Add((LevelStateEnum)reader.Integer());
            }
            reader.Expect(",\"name\":\"");
            string name = reader.Until('"');
            reader.Expect("}");
            var chapter = new LevelsData();
            chapter.LevelsState = new List<LevelStateEnum>(levels.Count + spare);
            chapter.LevelsState.AddRange(levels);
            chapter.name = name;
            chapters.Add(chapter);
        }
        var list = new List<LevelsData>(chapters.Count + spare);
        list.AddRange(chapters);
        return list;
    }

    class Reader
    {
        readonly string text;
        int at;

        public Reader(string text)
        {
            this.text = text;
        }

        public void Expect(string word)
        {
            if (string.CompareOrdinal(text, at, word, 0, word.Length) != 0)
                throw new FormatException("expected " + word + " at " + at);
            at += word.Length;
        }

        public bool TryTake(char c)
        {
            if (at < text.Length && text[at] == c)
            {
                ++at;
                return true;
            }
            return false;
        }

        public int Integer()
        {
            int start = at;
            while (at < text.Length && (text[at] == '-' || char.IsDigit(text[at])))
                ++at;
            return int.Parse(text.Substring(start, at - start));
        }

        public string Until(char end)
        {
            int start = at;
            while (at < text.Length && text[at] != end)
                ++at;
            string word = text.Substring(start, at - start);
            Expect(end.ToString());
            return word;
        }
    }
}
