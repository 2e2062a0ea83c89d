// A peer for the save file: classes of the same shape as the game's, read and
// written with the runtime's own binary formatter. `read FILE` prints every
// field of the file; `write FILE` writes a fixed state and prints it
// (`write-unshared`: the same without texts met twice). The
// game's peer tool prints in the same form, so the two outputs compare line
// for line.
using System;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public enum Kingdom { Blue = 0, Red = 1, Purple = 2, Green = 3, Orange = 4 }
public enum Level { Level1 = 1, Level2 = 2, Level3 = 3 }
public enum Intensity { light = 0, medium = 1, heavy = 2 }
public enum Mode { UsePercentage = 0, UseAbsolute = 1 }
public enum Battle { NotAllowed = 0, Allowed = 1 }
public enum Chance { Manual = 0, MuitoRaro = 1, Raro = 2, Normal = 3, Comum = 4, MuitoComum = 5 }

[Serializable]
public class PropertySaveData {
	public int index;
	public bool dominated;
	public int soldiers;
	public Level level;
	public Kingdom kingdom;
}

[Serializable]
public class EventSaveData {
	public string PortugueseExhibitionName, EnglishExhibitionName, InternalName, PortugueseDescription, EnglishDescription;
	public int Duration, LeftDuration;
	public Intensity ActiveIntensity;
	public Mode mode;
	public Battle battle;
	public Chance chance;
	public int PercentGoldLight, PercentFoodLight, PercentBuildingLight, PercentPeopleLight, PercentHappinessLight;
	public int PercentGoldMedium, PercentFoodMedium, PercentBuildingMedium, PercentPeopleMedium, PercentHappinessMedium;
	public int PercentGoldHeavy, PercentFoodHeavy, PercentBuildingHeavy, PercentPeopleHeavy, PercentHappinessHeavy;
	public int AbsoluteGoldLight, AbsoluteFoodLight, AbsoluteBuildingLight;
	public int AbsoluteGoldMedium, AbsoluteFoodMedium, AbsoluteBuildingMedium;
	public int AbsoluteGoldHeavy, AbsoluteFoodHeavy, AbsoluteBuildingHeavy;
	public bool showInInspector;
}

[Serializable]
public class SaveData {
	public int population;
	public float happiness;
	public int gold, food, building, day;
	public Kingdom playerKingdom;
	public PropertySaveData[] properties;
	public EventSaveData[] activeEvents;
	public float cameraX, cameraY;
}

// The file names its classes after the game's library; here they are ours.
class AnyLibrary : SerializationBinder {
	public override Type BindToType(string assemblyName, string typeName)
	{
		Type type = Type.GetType(typeName);
		if (type == null)
			throw new SerializationException("no class " + typeName);
		return type;
	}
}

static class Peer {
	static string Bits(float value)
	{
		return BitConverter.ToUInt32(BitConverter.GetBytes(value), 0).ToString();
	}

	static string Text(string text)
	{
		return text == null ? "null" : "\"" + text + "\"";
	}

	static void Print(SaveData data)
	{
		Console.WriteLine("population " + data.population);
		Console.WriteLine("happiness " + Bits(data.happiness));
		Console.WriteLine("gold " + data.gold + " food " + data.food + " building " + data.building);
		Console.WriteLine("day " + data.day + " playerKingdom " + (int)data.playerKingdom);
		Console.WriteLine("camera " + Bits(data.cameraX) + " " + Bits(data.cameraY));
		Console.WriteLine("properties " + data.properties.Length);
		foreach (var p in data.properties)
			Console.WriteLine("  " + p.index + " " + (p.dominated ? 1 : 0) + " " + p.soldiers + " " + (int)p.level + " "
				+ (int)p.kingdom);
		if (data.activeEvents == null) {
			Console.WriteLine("activeEvents null");
			return;
		}
		Console.WriteLine("activeEvents " + data.activeEvents.Length);
		for (int i = 0; i < data.activeEvents.Length; ++i) {
			var e = data.activeEvents[i];
			Console.WriteLine("  " + Text(e.PortugueseExhibitionName) + " " + Text(e.EnglishExhibitionName) + " "
				+ Text(e.InternalName) + " " + Text(e.PortugueseDescription) + " " + Text(e.EnglishDescription));
			int[] amounts = {e.PercentGoldLight, e.PercentFoodLight, e.PercentBuildingLight, e.PercentPeopleLight,
				e.PercentHappinessLight, e.PercentGoldMedium, e.PercentFoodMedium, e.PercentBuildingMedium,
				e.PercentPeopleMedium, e.PercentHappinessMedium, e.PercentGoldHeavy, e.PercentFoodHeavy,
				e.PercentBuildingHeavy, e.PercentPeopleHeavy, e.PercentHappinessHeavy, e.AbsoluteGoldLight,
				e.AbsoluteFoodLight, e.AbsoluteBuildingLight, e.AbsoluteGoldMedium, e.AbsoluteFoodMedium,
				e.AbsoluteBuildingMedium, e.AbsoluteGoldHeavy, e.AbsoluteFoodHeavy, e.AbsoluteBuildingHeavy};
			Console.WriteLine("  " + e.Duration + " " + e.LeftDuration + " " + (int)e.ActiveIntensity + " " + (int)e.mode
				+ " " + (int)e.battle + " " + (int)e.chance + " " + string.Join(" ", amounts) + " "
				+ (e.showInInspector ? 1 : 0));
			// Whether this event's title is the very object of the event before.
			if (i > 0)
				Console.WriteLine("  shares title with the one before: "
					+ (object.ReferenceEquals(e.PortugueseExhibitionName, data.activeEvents[i - 1].PortugueseExhibitionName) ? 1 : 0));
		}
	}

	// With `unshared`, no text object is met twice: the runtime's writer then
	// gives out the same ids as the game's, and the two files differ only in
	// the library's name.
	static SaveData Fixed(bool unshared)
	{
		var data = new SaveData {
			population = 812, happiness = 47.25f, gold = -3, food = 2000000000, building = 0, day = 41,
			playerKingdom = Kingdom.Green, cameraX = -12.5f, cameraY = 0.1f,
		};
		data.properties = new PropertySaveData[4];
		for (int i = 0; i < 4; ++i)
			data.properties[i] = new PropertySaveData { index = i, dominated = i % 2 == 0, soldiers = 10 * i - 5,
				level = (Level)(1 + i % 3), kingdom = (Kingdom)(4 - i) };
		string shared = "Festa da colheita em São Tomé 🎉";
		data.activeEvents = new EventSaveData[3];
		for (int i = 0; i < 3; ++i)
			data.activeEvents[i] = new EventSaveData {
				PortugueseExhibitionName = unshared ? shared + i : i < 2 ? shared : "Peste",
				EnglishExhibitionName = "Harvest feast " + i, InternalName = null,
				PortugueseDescription = unshared ? new string('-', i) : "",
				EnglishDescription = unshared ? "Çà et là " + i : "Çà et là",
				Duration = 5, LeftDuration = 3 - i, ActiveIntensity = (Intensity)i, mode = (Mode)(i % 2),
				battle = (Battle)((i + 1) % 2), chance = (Chance)(i + 3), PercentGoldLight = 10, PercentFoodMedium = -7,
				PercentHappinessHeavy = 25, AbsoluteBuildingHeavy = -200, AbsoluteGoldMedium = i,
				showInInspector = i != 1,
			};
		return data;
	}

	static int Main(string[] args)
	{
		Console.OutputEncoding = new UTF8Encoding(false);
		var formatter = new BinaryFormatter { Binder = new AnyLibrary() };
		if (args.Length == 2 && args[0] == "read") {
			using (var file = File.OpenRead(args[1]))
				Print((SaveData)formatter.Deserialize(file));
			return 0;
		}
		if (args.Length == 2 && (args[0] == "write" || args[0] == "write-unshared")) {
			var data = Fixed(args[0] == "write-unshared");
			using (var file = File.Create(args[1]))
				formatter.Serialize(file, data);
			Print(data);
			return 0;
		}
		Console.Error.WriteLine("usage: SavePeer.exe read|write|write-unshared FILE");
		return 2;
	}
}
